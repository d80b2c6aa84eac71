// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of Orlek2: it builds the controls the program describes
// (the form of form/ as web/page_design.cpp lays it out), shows what the
// program tells it to, and queues what the user does. The program
// (orlek2.js, the same core as the desktop's compiled to WebAssembly) takes
// the events from the queue when it processes its events: at the top of its
// loop, or in a run's yield, which hands the browser the control through
// Asyncify and comes back. The page never calls into the program.
//
// The texts are the Russian sources with their contexts; other languages come
// from ORLEK2_DATA (orlek2-data.js, made from translations/*.ts).
"use strict";

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // A fault of the program itself (not of a run): it cannot go on, and says so.
  onAbort: (what) => {
    const text = document.getElementById("ClosedText");
    if (text) text.textContent = "Orlek2: " + what;
    const notice = document.getElementById("Closed");
    if (notice) notice.hidden = false;
  },
};

const Orlek2Page = (() => {
  // The event kinds, as web/page_bridge.h numbers them.
  const K = {
    Command: 1, InputText: 2, Option: 3, Check: 4, Speed: 5, StopTimeText: 6, StopTimeDone: 7, OpenFile: 8,
    Example: 9, SaveExperiment: 10, ExportCsv: 11, SavePictures: 12, CopyLink: 13, ResetInputs: 14, Language: 15,
    LoopShown: 16, LoopFit: 17, LoopClear: 18, LoopContact: 19,
  };
  // The commands, as enum class Command numbers them (form/commands.h).
  const Cmd = { Start: 0, Stop: 1, Continue: 2, Steps: 3, ClearPlots: 4, About: 5, Exit: 6 };

  const data = typeof ORLEK2_DATA === "object" ? ORLEK2_DATA : { languages: [["ru", "Русский"]], translations: {}, examples: [] };
  const byId = (id) => document.getElementById(id);

  // ---------------------------------------------------------------------------
  // The queue of the user's events, and the hand-overs to the browser.

  const queue = [];
  let wake = null;
  let closed = false;

  function post(k, n, f, s, b) {
    if (closed) return;
    queue.push({ k, n, f, s, b });
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }
  function command(n) {
    if (!modalOpen()) post(K.Command, n);
  }

  const channel = new MessageChannel();
  let turnWaiters = [];
  channel.port1.onmessage = () => {
    const waiters = turnWaiters;
    turnWaiters = [];
    for (const w of waiters) w();
  };
  function yieldTurn() {
    return new Promise((resolve) => {
      turnWaiters.push(resolve);
      channel.port2.postMessage(0);
    });
  }
  function waitEvent(ms) {
    if (queue.length) return yieldTurn();
    return new Promise((resolve) => {
      let timer = null;
      const done = () => {
        if (timer !== null) clearTimeout(timer);
        if (wake === done) wake = null;
        resolve();
      };
      wake = done;
      if (ms >= 0) timer = setTimeout(done, ms);
    });
  }

  function cString(text) {
    const length = Module.lengthBytesUTF8(text) + 1;
    const p = Module._malloc(length);
    Module.stringToUTF8(text, p, length);
    return p;
  }

  // ---------------------------------------------------------------------------
  // The languages.

  let language = "ru";
  const translated = [];  // {el, ctx, src, attr, mnemonic, after}

  function tr(ctx, src) {
    if (language === "ru") return src;
    const table = data.translations[language];
    const t = table && table[ctx + "\u0004" + src];
    return t === undefined ? src : t;
  }
  // A menu text of the window without its mnemonic: "&&" is "&".
  function plain(text) { return text.replace(/&(.)/gs, "$1"); }
  function trText(pair) { return pair ? tr(pair[0], pair[1]) : ""; }

  function apply(item) {
    let text = trText(item.pair);
    if (item.mnemonic) text = plain(text);
    if (item.after) text = item.after(text);
    if (item.attr) item.el.setAttribute(item.attr, text);
    else item.el.textContent = text;
  }
  // Shows pair = [context, source] in el (its text, or the attribute),
  // again whenever the language changes.
  function show(el, pair, options) {
    const item = Object.assign({ el, pair }, options || {});
    translated.push(item);
    apply(item);
    return el;
  }

  function setLanguage(code, tell) {
    if (!data.languages.some((l) => l[0] === code)) code = "ru";
    language = code;
    document.documentElement.lang = code;
    for (const item of translated) apply(item);
    fitCaptions();
    for (const b of document.querySelectorAll("#LanguageMenu button")) {
      b.setAttribute("aria-checked", b.dataset.code === code ? "true" : "false");
    }
    const select = byId("LanguageBox");
    if (select) select.value = code;
    if (aboutOpen()) fillAbout(true);
    try {
      localStorage.setItem("orlek2.language", code);
    } catch (e) {
      // A page opened from a disk may have no storage: the choice lasts as long as the page.
    }
    if (tell) post(K.Language, 0, false, code);
  }

  // The width the text of el takes, whatever its alignment.
  function textWidth(el) {
    const range = document.createRange();
    range.selectNodeContents(el);
    return range.getBoundingClientRect().width;
  }
  // The room inside el.
  function room(el) {
    const style = getComputedStyle(el);
    return el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  }
  // A caption that does not fit its place gets a smaller font, as the
  // window fits its captions.
  function fit(el) {
    el.style.fontSize = "";
    let size = parseFloat(getComputedStyle(el).fontSize);
    while (textWidth(el) > room(el) - 0.5 && size > 7) {
      size -= 0.5;
      el.style.fontSize = size + "px";
    }
  }
  function fitCaptions() {
    for (const el of document.querySelectorAll("#Form1 .fit")) fit(el);
  }

  // ---------------------------------------------------------------------------
  // Building the page from the program's design.

  let design = null;
  const outputs = {};
  let exampleTitles = [];

  function place(el, r) {
    el.style.left = r[0] + "px";
    el.style.top = r[1] + "px";
    el.style.width = r[2] + "px";
    el.style.height = r[3] + "px";
    return el;
  }
  function make(tag, props, parent) {
    const el = document.createElement(tag);
    for (const [k, v] of Object.entries(props || {})) {
      if (k === "className") el.className = v;
      else if (k === "text") el.textContent = v;
      else el.setAttribute(k, v);
    }
    if (parent) parent.appendChild(el);
    return el;
  }
  function key(d) { return d.key ? d.key : ""; }

  function build(d) {
    design = d;
    const form = byId("Form1");
    form.textContent = "";
    form.style.width = d.client[0] + "px";
    form.style.height = d.client[1] + "px";

    // In the tab order: the inputs, the commands, the law, the two options,
    // the channel boxes; then what the Tab key passes by.
    for (const f of d.inputs) {
      const input = place(make("input", { id: f.id, className: "field", type: "text", autocomplete: "off",
                                          spellcheck: "false", "data-name": f.name }, form), f.rect);
      input.value = f.text;
      show(input, f.tip, { attr: "title" });
      input.addEventListener("input", () => post(K.InputText, +f.id.slice(4), false, input.value));
    }
    for (const c of d.commands) {
      const b = place(make("button", { id: c.id, className: "fit", type: "button" }, form), c.rect);
      show(b, c.caption);
      if (c.key) b.title = c.key;
      b.addEventListener("click", () => command(c.command));
    }
    const frame = place(make("fieldset", { id: d.frame.id }, form), d.frame.rect);
    show(make("legend", {}, frame), d.frame.caption);
    for (const o of d.frame.laws) {
      const label = place(make("label", { className: "fit" }, frame), o.rect);
      const radio = make("input", { type: "radio", name: "law", id: o.id }, label);
      radio.checked = o.checked;
      show(make("span", {}, label), o.caption);
      radio.addEventListener("change", () => { if (radio.checked) post(K.Option, o.no); });
    }
    for (const o of d.options) {
      const label = place(make("label", { className: "option fit" }, form), o.rect);
      const box = make("input", { type: "checkbox", id: o.id }, label);
      box.checked = o.checked;
      show(make("span", {}, label), o.caption);
      box.addEventListener("change", () => post(K.Check, o.no, box.checked));
    }
    for (const c of d.channels) {
      const holder = place(make("span", { className: "channel-box" }, form), c.rect);
      const box = make("input", { type: "checkbox", id: c.id, className: "channel", "data-name": c.name }, holder);
      box.checked = c.checked;
      show(box, c.tip, { attr: "title" });
      show(box, c.tip, { attr: "aria-label" });
      box.addEventListener("change", () => post(K.Check, c.no, box.checked));
    }
    // The output fields: selectable and copyable, written by the runs alone;
    // the Tab key passes them by.
    for (const f of d.outputs) {
      const out = place(make("output", { id: f.id, className: "field output", "data-name": f.name }, form), f.rect);
      out.value = f.id;
      show(out, f.tip, { attr: "title" });
      outputs[f.id] = out;
    }
    for (const f of d.inputs.concat(d.outputs)) {
      const label = place(make("label", { id: f.label, className: "caption fit", for: f.id }, form), f.labelRect);
      label.style.lineHeight = f.labelRect[3] + "px";
      show(label, f.caption);
      show(label, f.tip, { attr: "title" });
    }
    for (const p of d.pictures) {
      const canvas = place(make("canvas", { id: p.id, width: p.rect[2], height: p.rect[3] }, form), p.rect);
      const c = canvas.getContext("2d");
      c.fillStyle = "#fff";
      c.fillRect(0, 0, canvas.width, canvas.height);
    }
    place(make("img", { id: "Image1", src: "explanation.svg", alt: "" }, form), d.image);
    for (const a of d.axisLabels) {
      const el = place(make("div", { id: a.id, className: "axis" + (a.right ? " right" : " fit") }, form), a.rect);
      el.style.lineHeight = a.rect[3] + "px";
      if (a.right) el.textContent = a.caption[1];
      else show(el, a.caption);
    }
    // The labels of the output block come before the form's pictures in the
    // window's stacking: Picture2 stays on top of the horizontal axis labels.
    form.appendChild(byId("Picture2"));

    buildMenus(d);
    buildToolBar(d);
    buildLoop(d);
    buildDialogs(d);
    let saved = "ru";
    try {
      saved = localStorage.getItem("orlek2.language") || "ru";
    } catch (e) {
      saved = "ru";
    }
    setLanguage(saved, false);
    byId(d.inputs[0].id).focus();
    document.body.dataset.ready = "1";
  }

  // ---------------------------------------------------------------------------
  // The menus and the tool bar.

  function closeMenus() {
    for (const m of document.querySelectorAll(".menu > .menu-items")) m.hidden = true;
    for (const t of document.querySelectorAll(".menu > .menu-title")) t.setAttribute("aria-expanded", "false");
  }
  function menusOpen() { return !!document.querySelector(".menu > .menu-items:not([hidden])"); }

  function addMenu(bar, titlePair, id) {
    const menu = make("div", { className: "menu" }, bar);
    const title = make("button", { className: "menu-title", type: "button", "aria-haspopup": "true",
                                   "aria-expanded": "false", id: id + "Title" }, menu);
    show(title, titlePair, { mnemonic: true });
    const items = make("div", { className: "menu-items", role: "menu", id }, menu);
    items.hidden = true;
    title.addEventListener("click", (e) => {
      e.stopPropagation();
      const open = items.hidden;
      closeMenus();
      items.hidden = !open;
      title.setAttribute("aria-expanded", open ? "true" : "false");
      if (open) {
        const first = items.querySelector("button");
        if (first) first.focus();
      }
    });
    return items;
  }
  function addItem(items, pair, keyText, action, id) {
    const b = make("button", { type: "button", role: "menuitem" }, items);
    if (id) b.id = id;
    const label = make("span", {}, b);
    show(label, pair, { mnemonic: true });
    if (keyText) make("span", { className: "key", text: keyText }, b);
    b.addEventListener("click", (e) => {
      e.stopPropagation();
      closeMenus();
      action();
    });
    return b;
  }
  function addSub(items, pair, id) {
    const sub = make("div", { className: "menu-sub" }, items);
    show(make("span", { tabindex: "0" }, sub), pair, { mnemonic: true });
    const inner = make("div", { className: "menu-items", role: "menu", id }, sub);
    return inner;
  }

  function buildMenus(d) {
    const bar = byId("MenuBar");
    bar.textContent = "";
    const t = d.texts;
    const file = addMenu(bar, t.fileMenu, "FileMenu");
    const run = addMenu(bar, t.runMenu, "RunMenu");
    const view = addMenu(bar, t.viewMenu, "ViewMenu");
    const help = addMenu(bar, t.helpMenu, "HelpMenu");
    const menus = [file, run, help];  // by form::CommandMenu: File, Run, Help

    addItem(file, t.open, "Ctrl+O", openChooser, "ActionOpenExperiment");
    addSub(file, t.examples, "ExamplesMenu");
    fillExamples();
    addItem(file, t.save, "Ctrl+S", () => post(K.SaveExperiment), "ActionSaveExperiment");
    addItem(file, t.link, "", () => post(K.CopyLink), "ActionCopyLink");
    make("hr", {}, file);
    addItem(file, t.exportCsv, "", () => post(K.ExportCsv), "ActionExportCsv");
    addItem(file, t.savePictures, "", () => post(K.SavePictures), "ActionSavePictures");
    make("hr", {}, file);
    for (const c of d.commands) {
      const items = menus[c.menu];
      if (c.separatorBefore) make("hr", {}, items);
      addItem(items, c.menuText, key(c), () => command(c.command), "Action" + c.id.slice(7));
    }
    make("hr", {}, run);
    addItem(run, t.resetInputs, "", () => post(K.ResetInputs), "ActionResetInputs");

    addItem(view, t.loopItem, "Ctrl+L", () => toggleLoop(), "LoopWindowAction");
    make("hr", {}, view);
    const languages = addSub(view, t.language, "LanguageMenu");
    for (const [code, name] of data.languages) {
      const b = make("button", { type: "button", role: "menuitemradio", "data-code": code, text: name }, languages);
      b.addEventListener("click", (e) => {
        e.stopPropagation();
        closeMenus();
        setLanguage(code, true);
      });
    }
    document.addEventListener("click", closeMenus);

    // The language, also in the menu bar's corner.
    make("span", { className: "spacer" }, bar);
    show(make("label", { for: "LanguageBox" }, bar), t.language);
    const lang = make("select", { id: "LanguageBox" }, bar);
    for (const [code, name] of data.languages) make("option", { value: code, text: name }, lang);
    lang.addEventListener("change", () => setLanguage(lang.value, true));
  }

  function fillExamples() {
    const menu = byId("ExamplesMenu");
    if (!menu) return;
    menu.textContent = "";
    if (!exampleTitles.length) {
      const none = make("button", { type: "button", disabled: "" }, menu);
      show(none, design.texts.noExamples, { mnemonic: true });
      return;
    }
    exampleTitles.forEach((title, i) => {
      const b = make("button", { type: "button", role: "menuitem", text: title, id: "Example" + (i + 1) }, menu);
      b.addEventListener("click", (e) => {
        e.stopPropagation();
        closeMenus();
        post(K.Example, i);
      });
    });
  }

  function buildToolBar(d) {
    const bar = byId("ToolBar");
    bar.textContent = "";
    const t = d.texts;
    for (const c of d.commands) {
      if (!c.toolBar) continue;
      const b = make("button", { type: "button", id: "Tool" + c.id }, bar);
      show(b, c.toolBarText, { mnemonic: true });
      if (c.key) b.title = c.key;
      b.addEventListener("click", () => command(c.command));
    }
    make("span", { className: "separator" }, bar);
    show(make("label", { for: "SpeedBox", id: "SpeedLabel" }, bar), t.speed);
    const speed = make("select", { id: "SpeedBox" }, bar);
    d.speeds.forEach((pair, i) => show(make("option", { value: String(i) }, speed), pair));
    speed.value = String(d.speed);
    speed.addEventListener("change", () => post(K.Speed, +speed.value));
    make("span", { className: "separator" }, bar);
    show(make("label", { for: "StopTimeField", id: "StopTimeLabel" }, bar), t.stopTime);
    const stop = make("input", { id: "StopTimeField", type: "text", autocomplete: "off" }, bar);
    stop.addEventListener("input", () => post(K.StopTimeText, 0, false, stop.value));
    stop.addEventListener("blur", () => post(K.StopTimeDone));
    stop.addEventListener("keydown", (e) => { if (e.key === "Enter") post(K.StopTimeDone); });
    show(bar, t.dropHint, { attr: "title" });
  }

  // ---------------------------------------------------------------------------
  // The friction loop's panel.

  let loopContext = null;

  function buildLoop(d) {
    const t = d.texts;
    show(byId("LoopTitle"), t.loopTitle);
    const bar = byId("LoopBar");
    bar.textContent = "";
    [t.loopBook, t.loopSheet, t.loopTable].forEach((pair, i) => {
      const label = make("label", {}, bar);
      const box = make("input", { type: "checkbox", id: "LoopContact" + i }, label);
      box.checked = true;
      show(make("span", {}, label), pair);
      box.addEventListener("change", () => post(K.LoopContact, i, box.checked));
    });
    const fit = make("button", { type: "button", id: "LoopFit" }, bar);
    show(fit, t.loopFit);
    fit.addEventListener("click", () => post(K.LoopFit));
    const clear = make("button", { type: "button", id: "LoopClear" }, bar);
    show(clear, t.loopClear);
    clear.addEventListener("click", () => post(K.LoopClear));
    const png = make("button", { type: "button", id: "LoopSave" }, bar);
    show(png, t.loopSavePng, { mnemonic: true });
    png.addEventListener("click", () => {
      byId("LoopCanvas").toBlob((blob) => saveBlob(tr("orlek2::LoopWindow", "петля-трения.png"), blob), "image/png");
    });
    new ResizeObserver(() => { if (!byId("LoopPanel").hidden) post(K.LoopShown, 0, true); }).observe(byId("LoopCanvas"));
  }

  function toggleLoop() {
    const panel = byId("LoopPanel");
    panel.hidden = !panel.hidden;
    post(K.LoopShown, 0, !panel.hidden);
    if (!panel.hidden) panel.scrollIntoView({ block: "nearest" });
  }

  function loopBegin() {
    const canvas = byId("LoopCanvas");
    const dpr = window.devicePixelRatio || 1;
    const w = canvas.clientWidth || 780;
    const h = canvas.clientHeight || 460;
    canvas.width = Math.round(w * dpr);
    canvas.height = Math.round(h * dpr);
    const c = canvas.getContext("2d");
    c.setTransform(dpr, 0, 0, dpr, 0, 0);
    const style = getComputedStyle(document.documentElement);
    c.font = "12px " + style.fontFamily;
    const m = c.measureText("Mg");
    const height = Math.ceil((m.fontBoundingBoxAscent || 11) + (m.fontBoundingBoxDescent || 3));
    c.save();
    loopContext = c;
    return [w, h, dpr, height];
  }

  function colour(n) { return "rgb(" + (n & 255) + "," + ((n >> 8) & 255) + "," + ((n >> 16) & 255) + ")"; }

  // ---------------------------------------------------------------------------
  // The dialogs.

  let messageOpen = false;
  function modalOpen() { return messageOpen; }

  function buildDialogs(d) {
    const t = d.texts;
    byId("MessageOk").addEventListener("click", () => byId("MessageBox").close());
    show(byId("AboutNotice"), d.about.notice);
    show(byId("AboutCredit"), d.about.credit);
    show(byId("AboutClose"), d.about.close);
    byId("AboutClose").addEventListener("click", () => byId("Form2").close());
    show(byId("LinkClose"), t.close);
    byId("LinkClose").addEventListener("click", () => byId("LinkBox").close());
    show(byId("LinkText"), t.linkCopied);
    show(byId("ClosedText"), t.closed);
    show(byId("Reload"), t.reload);
    byId("Reload").addEventListener("click", () => location.reload());
  }

  function messageBox(text) {
    const box = byId("MessageBox");
    byId("MessageText").textContent = text;
    messageOpen = true;
    closeMenus();
    return new Promise((resolve) => {
      box.addEventListener("close", () => {
        messageOpen = false;
        resolve();
      }, { once: true });
      box.showModal();
      byId("MessageOk").focus();
    });
  }

  function aboutOpen() { return byId("Form2").open; }
  // The help text as the window builds it: the paragraphs with their indents,
  // an empty line between them, CR LF line ends.
  function helpText() {
    let text = "";
    for (const [indent, source] of design.help) {
      if (text) text += "\r\n\r\n";
      text += " ".repeat(indent) + tr("orlek2::HelpText", source).replace(/\n/g, "\r\n");
    }
    return text;
  }
  function fillAbout(keepPlace) {
    const box = byId("AboutText");
    const max = box.scrollHeight - box.clientHeight;
    const at = keepPlace && max > 0 ? box.scrollTop / max : 0;
    box.value = helpText();
    const now = box.scrollHeight - box.clientHeight;
    box.scrollTop = Math.round(at * now);
  }
  // Open: to the front, the text as it stands; closed: built afresh.
  function showAbout() {
    const about = byId("Form2");
    const box = byId("AboutText");
    if (!about.open) {
      fillAbout(false);
      about.show();
      box.setSelectionRange(0, 0);
      box.scrollTop = 0;
    }
    box.focus({ preventScroll: true });
  }

  function showLink(url) {
    const box = byId("LinkBox");
    const field = byId("LinkField");
    field.value = url;
    if (!box.open) box.show();
    field.focus();
    field.select();
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(url).catch(() => document.execCommand && document.execCommand("copy"));
    } else if (document.execCommand) {
      document.execCommand("copy");
    }
  }

  // ---------------------------------------------------------------------------
  // Files: chosen, dropped, downloaded.

  function openChooser() { byId("FileChooser").click(); }

  function readFile(file) {
    file.arrayBuffer().then((buffer) => post(K.OpenFile, 0, false, file.name, new Uint8Array(buffer)));
  }

  function saveBlob(name, blob) {
    const url = URL.createObjectURL(blob);
    const a = make("a", { href: url, download: name });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function download(name, mime, bytes) { saveBlob(name, new Blob([bytes], { type: mime })); }

  function downloadPictures(base) {
    for (const [id, suffix] of [["Picture1", "-animation.png"], ["Picture2", "-oscillogram.png"]]) {
      byId(id).toBlob((blob) => saveBlob(base + suffix, blob), "image/png");
    }
  }

  // ---------------------------------------------------------------------------
  // What the program shows.

  function setFieldText(id, text) {
    const el = byId(id);
    if (el) el.value = text;
  }
  function setOutputs(packed) {
    for (const line of packed.split("\n")) {
      if (!line) continue;
      const tab = line.indexOf("\t");
      const el = outputs[line.slice(0, tab)];
      if (el) el.value = line.slice(tab + 1);
    }
  }
  function setLabel(no, text) {
    const el = byId(no === 0 ? "L" : "Label" + no);
    if (!el) return;
    el.textContent = text;
    // A long caption of the vertical axis: smaller, and from its left edge.
    fit(el);
    el.classList.toggle("right", textWidth(el) <= room(el) - 0.5);
  }
  function setChecked(no, on) {
    const el = byId("Check" + no);
    if (el) el.checked = on;
  }
  function setOption(no) {
    const el = byId("Option" + no);
    if (el) el.checked = true;
  }
  function setSpeed(i) { byId("SpeedBox").value = String(i); }
  function focus(id) {
    const el = byId(id);
    if (!el) return;
    el.focus();
    if (el.select) el.select();
  }
  // The runs going, and how many times the last one has ended, for whoever
  // watches the page.
  function setRunDepth(depth) {
    const body = document.body;
    if (depth === 0 && +(body.dataset.runDepth || 0) > 0) body.dataset.runsDone = String(+(body.dataset.runsDone || 0) + 1);
    body.dataset.runDepth = String(depth);
    document.body.classList.toggle("running", depth > 0);
  }
  function setClosed() {
    closed = true;
    queue.length = 0;
    byId("Closed").hidden = false;
    for (const dialog of document.querySelectorAll("dialog[open]")) dialog.close();
    try {
      window.close();
    } catch (e) {
      // A window the user opened stays: the notice says what to do.
    }
  }
  function putPicture(n, rgba, w, h) {
    const canvas = byId("Picture" + n);
    canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba), w, h), 0, 0);
  }

  function address() { return location.href.replace(/[?#].*$/, ""); }
  // key=value pairs of the query, decoded as written ("+" stays "+").
  let parameters = null;
  function linkParameters() {
    if (parameters) return parameters;
    parameters = [];
    const query = location.search.replace(/^\?/, "");
    if (!query) return parameters;
    const decode = (s) => {
      try {
        return decodeURIComponent(s);
      } catch (e) {
        return s;
      }
    };
    for (const part of query.split("&")) {
      const eq = part.indexOf("=");
      parameters.push(eq < 0 ? [decode(part), ""] : [decode(part.slice(0, eq)), decode(part.slice(eq + 1))]);
    }
    return parameters;
  }
  function examples() { return data.examples; }
  function setExampleTitles(titles) {
    exampleTitles = data.examples.length ? titles : [];
    fillExamples();
  }

  // ---------------------------------------------------------------------------
  // Keys, files dropped on the page, the file chooser.

  const keys = { F5: Cmd.Start, Escape: Cmd.Stop, F6: Cmd.Continue, F10: Cmd.Steps, F1: Cmd.About };
  window.addEventListener("keydown", (e) => {
    if (!design || closed || modalOpen()) return;
    if (e.key === "Escape" && menusOpen()) {
      closeMenus();
      e.preventDefault();
      return;
    }
    if (e.key in keys && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      command(keys[e.key]);
      return;
    }
    if (e.ctrlKey && !e.altKey && !e.shiftKey) {
      const k = e.key.toLowerCase();
      if (k === "o") openChooser();
      else if (k === "s") post(K.SaveExperiment);
      else if (k === "l") toggleLoop();
      else return;
      e.preventDefault();
    }
  }, true);

  document.addEventListener("DOMContentLoaded", () => {
    byId("FileChooser").addEventListener("change", (e) => {
      const file = e.target.files && e.target.files[0];
      if (file) readFile(file);
      e.target.value = "";
    });
  });
  window.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dragging");
  });
  window.addEventListener("dragleave", () => document.body.classList.remove("dragging"));
  window.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("dragging");
    const file = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (file && !modalOpen()) readFile(file);
  });

  return {
    takeEvent: () => queue.shift(), yieldTurn, waitEvent, cString, tr, build, setFieldText, setOutputs, setLabel,
    setChecked, setOption, setSpeed, focus, setRunDepth, setClosed, putPicture, messageBox, showAbout, download,
    downloadPictures, showLink, address, linkParameters, examples, setExampleTitles, loopBegin,
    loopContext: () => loopContext, colour, setLanguage,
  };
})();
