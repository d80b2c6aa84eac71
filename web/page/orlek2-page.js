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
    LoopShown: 16, LoopFit: 17, LoopClear: 18, LoopContact: 19, Contrast: 20,
    GraphShown: 21, GraphFit: 22, GraphClear: 23, GraphQuantity: 24, GraphCompare: 25, GraphPointer: 26,
    GraphSvg: 27, LoopAbscissa: 28, LoopSvg: 29, DemoShown: 30, DemoReplay: 31,
    TaskEditing: 40, TaskLanguage: 41, TaskTitle: 42, TaskText: 43,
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

  // A menu text with "&&" (a plain "&") put aside, and where its "&" marks
  // the mnemonic letter.
  function marked(text) {
    const t = text.replace(/&&/g, "\u0000");
    const at = /&([^&])/s.exec(t);
    const back = (part) => part.replace(/\u0000/g, "&");
    if (!at) return { before: back(t), letter: "", after: "" };
    return { before: back(t.slice(0, at.index)), letter: at[1], after: back(t.slice(at.index + 2)) };
  }
  // A menu text shown with its mnemonic letter underlined, as the window's
  // menus show it; the letter is kept for the keys (data-mnemonic).
  function underlined(el, text) {
    const m = marked(text);
    el.textContent = m.before;
    if (m.letter) {
      make("u", { text: m.letter }, el);
      el.append(m.after);
    }
    el.dataset.mnemonic = m.letter.toLowerCase();
  }

  function apply(item) {
    let text = trText(item.pair);
    if (item.underline) return underlined(item.el, text);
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
    layOut();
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

  // The width the text of el takes, whatever its alignment, in el's own
  // pixels: the form may be shown scaled (layOut), which the rectangles on
  // the screen include and the layout does not.
  function textWidth(el) {
    const range = document.createRange();
    range.selectNodeContents(el);
    const shown = el.getBoundingClientRect().width;
    return range.getBoundingClientRect().width * (shown > 0 && el.offsetWidth > 0 ? el.offsetWidth / shown : 1);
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
  let smallestCaption = 10;  // px, the smallest font of the form's words
  function fitCaptions() {
    for (const el of document.querySelectorAll("#Form1 .fit")) fit(el);
    smallestCaption = Infinity;
    for (const el of document.querySelectorAll("#Form1 .fit, #Form1 .axis, #Form1 legend")) {
      if (el.textContent.trim()) smallestCaption = Math.min(smallestCaption, parseFloat(getComputedStyle(el).fontSize));
    }
    if (!isFinite(smallestCaption)) smallestCaption = 10;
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
    // A channel box stands in a label of its size, which gives it the
    // larger target below; the program names it (setControlName).
    for (const c of d.channels) {
      const holder = place(make("label", { className: "channel-box" }, form), c.rect);
      const box = make("input", { type: "checkbox", id: c.id, className: "channel", "data-name": c.name }, holder);
      box.checked = c.checked;
      show(box, c.tip, { attr: "title" });
      box.addEventListener("change", () => post(K.Check, c.no, box.checked));
    }
    // The output fields: selectable and copyable, written by the runs alone;
    // the Tab key passes them by. Each is a read-only field named by its
    // caption, not a live region: what a run does is told once, in the
    // status region (announce).
    for (const f of d.outputs) {
      const out = place(make("output", { id: f.id, className: "field output", "data-name": f.name,
                                         role: "textbox", "aria-readonly": "true" }, form), f.rect);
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
    // The pictures by name, each described by a hidden text: the program
    // keeps the views' descriptions up to date (setDescription), the
    // explanatory drawing's is fixed.
    const words = byId("Descriptions");
    words.textContent = "";
    [d.texts.animName, d.texts.oscName].forEach((name, i) => {
      const p = d.pictures[i];
      const canvas = place(make("canvas", { id: p.id, width: p.rect[2], height: p.rect[3], role: "img",
                                            "aria-describedby": p.id + "Description" }, form), p.rect);
      show(canvas, name, { attr: "aria-label" });
      make("div", { id: p.id + "Description" }, words);
      const c = canvas.getContext("2d");
      c.fillStyle = "#fff";
      c.fillRect(0, 0, canvas.width, canvas.height);
      const picture = make("canvas", { width: p.rect[2], height: p.rect[3] });
      picture.getContext("2d").drawImage(canvas, 0, 0);
      pictures[i + 1] = picture;
    });
    const image = place(make("img", { id: "Image1", src: "explanation.svg", "aria-describedby": "Image1Description" },
                             form), d.image);
    show(image, d.texts.imageName, { attr: "alt" });
    show(make("div", { id: "Image1Description" }, words), d.texts.imageDescription);
    for (const a of d.axisLabels) {
      const el = place(make("div", { id: a.id, className: "axis" + (a.right ? " right" : " fit") }, form), a.rect);
      el.style.lineHeight = a.rect[3] + "px";
      if (a.right) el.textContent = a.caption[1];
      else show(el, a.caption);
    }
    // The labels of the output block come before the form's pictures in the
    // window's stacking: Picture2 stays on top of the horizontal axis labels.
    form.appendChild(byId("Picture2"));
    enlargeTargets(d);

    buildMenus(d);
    buildToolBar(d);
    buildLoop(d);
    buildLesson(d);
    buildDialogs(d);
    let saved = "ru";
    try {
      saved = localStorage.getItem("orlek2.language") || "ru";
    } catch (e) {
      saved = "ru";
    }
    setLanguage(saved, false);
    byId(d.inputs[0].id).focus({ preventScroll: true });
    document.body.dataset.ready = "1";
  }

  // The check boxes and option buttons are smaller than a finger or an
  // unsteady hand: each gets an invisible target of kTarget x kTarget pixels
  // (its label's ::before) that meets or touches its box and takes no click
  // from any other control: it covers no field and no button, no other
  // target and no other box's visible part (a channel box's 13 x 13 pixels,
  // a label but for its outer pixels). The smallest boxes get theirs first.
  // The form itself does not move.
  const kTarget = 24;
  function enlargeTargets(d) {
    const f = d.frame.rect;
    const targets = d.frame.laws.map((o) => ({ id: o.id, r: [f[0] + o.rect[0], f[1] + o.rect[1], o.rect[2], o.rect[3]] }))
      .concat(d.options.map((o) => ({ id: o.id, r: o.rect })),
              d.channels.map((c) => ({ id: c.id, r: c.rect, glyph: 13 })));
    const seen = (t) => (t.glyph ? [t.r[0] + (t.r[2] - t.glyph) / 2, t.r[1] + (t.r[3] - t.glyph) / 2, t.glyph, t.glyph]
      : [t.r[0] + 2, t.r[1] + 2, t.r[2] - 4, t.r[3] - 4]);
    const fields = d.inputs.map((x) => x.rect).concat(d.commands.map((c) => c.rect));
    const meet = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
    const squares = [];
    const order = targets.slice().sort((a, b) => a.r[2] * a.r[3] - b.r[2] * b.r[3]);
    for (const t of order) {
      const [x, y, w, h] = t.r;
      if (w >= kTarget && h >= kTarget) continue;
      const free = (q) => q[0] >= 0 && q[1] >= 0 && q[0] + kTarget <= d.client[0] && q[1] + kTarget <= d.client[1] &&
        !fields.some((r) => meet(q, r)) && !squares.some((r) => meet(q, r)) &&
        !targets.some((o) => o !== t && meet(q, seen(o)));
      // The places that meet or touch the box, the nearest to centred first.
      const cx = (w - kTarget) / 2, cy = (h - kTarget) / 2;
      let best = null, bestDistance = Infinity;
      for (let dy = -kTarget; dy <= h; ++dy) {
        for (let dx = -kTarget; dx <= w; ++dx) {
          const distance = Math.hypot(dx - cx, dy - cy);
          if (distance < bestDistance && free([x + dx, y + dy, kTarget, kTarget])) {
            best = [dx, dy];
            bestDistance = distance;
          }
        }
      }
      if (!best) continue;
      squares.push([x + best[0], y + best[1], kTarget, kTarget]);
      const label = byId(t.id).closest("label");
      label.classList.add("target");
      label.style.setProperty("--target-x", best[0] + "px");
      label.style.setProperty("--target-y", best[1] + "px");
    }
  }

  // ---------------------------------------------------------------------------
  // The menus and the tool bar.

  // The menu bar works as the window's: a click or Alt with a title's
  // underlined letter opens a menu; Left and Right go from menu to menu, Up
  // and Down from item to item (Right and Left into and out of a submenu),
  // Enter or Space activates, a letter activates the item it underlines, Esc
  // closes and gives the focus back to where it was before the menu opened.
  const menuTitles = [];
  let focusBefore = null;     // where the focus goes back to
  let pressedFocus = null;    // the focus when a title was pressed with the mouse

  function focusable(el) { return el && el.isConnected && !el.closest("[hidden]") && !el.disabled; }
  function openMenuIndex() { return menuTitles.findIndex((t) => t.getAttribute("aria-expanded") === "true"); }
  function menusOpen() { return openMenuIndex() >= 0; }
  function closeMenus(restore) {
    for (const t of menuTitles) {
      t.setAttribute("aria-expanded", "false");
      byId(t.getAttribute("aria-controls")).hidden = true;
    }
    for (const sub of document.querySelectorAll(".menu-sub.open")) closeSub(sub);
    const back = focusBefore;
    focusBefore = null;
    if (restore === true && focusable(back)) back.focus();
  }
  // The menu's entries the arrows go through: its items and submenus, not
  // those of its submenus.
  function entries(menu) {
    return [...menu.children].map((el) => (el.classList.contains("menu-sub") ? el.firstElementChild : el))
      .filter((el) => el.matches("[role^=menuitem]") && !el.disabled);
  }
  // The roving tab stop of the menu bar: the title last gone to.
  function rove(title) {
    for (const t of menuTitles) t.tabIndex = t === title ? 0 : -1;
  }
  // Opens menu i; focuses its first entry, its last (which < 0), or none.
  function openMenu(i, which) {
    if (!menusOpen()) focusBefore = pressedFocus || document.activeElement;
    pressedFocus = null;
    const keep = focusBefore;
    closeMenus(false);
    focusBefore = keep;
    const title = menuTitles[i];
    const menu = byId(title.getAttribute("aria-controls"));
    menu.hidden = false;
    keepInWindow(menu);
    title.setAttribute("aria-expanded", "true");
    rove(title);
    const list = entries(menu);
    if (which === undefined) title.focus();
    else if (list.length) list[which < 0 ? list.length - 1 : 0].focus();
    else title.focus();
  }
  function openSub(sub, focusFirst) {
    sub.classList.add("open");
    keepInWindow(sub.lastElementChild);
    sub.firstElementChild.setAttribute("aria-expanded", "true");
    const list = entries(sub.lastElementChild);
    if (focusFirst && list.length) list[0].focus();
  }
  function closeSub(sub) {
    sub.classList.remove("open");
    sub.firstElementChild.setAttribute("aria-expanded", "false");
  }

  function addMenu(bar, titlePair, id) {
    const menu = make("div", { className: "menu" }, bar);
    const title = make("button", { className: "menu-title", type: "button", role: "menuitem", "aria-haspopup": "menu",
                                   "aria-expanded": "false", "aria-controls": id, id: id + "Title",
                                   tabindex: menuTitles.length ? "-1" : "0" }, menu);
    show(title, titlePair, { underline: true });
    menuTitles.push(title);
    const items = make("div", { className: "menu-items", role: "menu", id, "aria-labelledby": id + "Title" }, menu);
    items.hidden = true;
    title.addEventListener("mousedown", () => {
      if (!menusOpen()) pressedFocus = document.activeElement;
    });
    title.addEventListener("click", (e) => {
      e.stopPropagation();
      if (title.getAttribute("aria-expanded") === "true") closeMenus(false);
      else openMenu(menuTitles.indexOf(title), 0);
    });
    return items;
  }
  // An item's action runs with the menus closed and the focus back where it
  // was, so that what the action opens can take the focus.
  function activate(action) {
    closeMenus(true);
    action();
  }
  function addItem(items, pair, keyText, action, id) {
    const b = make("button", { type: "button", role: "menuitem", tabindex: "-1" }, items);
    if (id) b.id = id;
    const label = make("span", {}, b);
    show(label, pair, { underline: true });
    if (keyText) make("span", { className: "key", text: keyText, "aria-hidden": "true" }, b);
    if (keyText) b.setAttribute("aria-keyshortcuts", keyText.replace("Ctrl", "Control").replace(/^Esc$/, "Escape"));
    b.addEventListener("click", (e) => {
      e.stopPropagation();
      activate(action);
    });
    return b;
  }
  function addSub(items, pair, id) {
    const sub = make("div", { className: "menu-sub" }, items);
    const title = make("span", { tabindex: "-1", role: "menuitem", "aria-haspopup": "menu", "aria-expanded": "false",
                                 id: id + "Title" }, sub);
    show(make("span", {}, title), pair, { underline: true });
    const inner = make("div", { className: "menu-items", role: "menu", id, "aria-labelledby": id + "Title" }, sub);
    sub.addEventListener("mouseenter", () => openSub(sub, false));
    sub.addEventListener("mouseleave", () => {
      if (!sub.lastElementChild.contains(document.activeElement)) closeSub(sub);
    });
    title.addEventListener("click", (e) => {
      e.stopPropagation();
      openSub(sub, true);
    });
    return inner;
  }

  // A key in the menu bar; true when it was the menus'.
  function menuKey(e) {
    const el = document.activeElement;
    const i = menuTitles.indexOf(el);
    const menu = el && el.closest && el.closest("#Menus [role=menu]");
    const open = openMenuIndex();
    const n = menuTitles.length;
    if (e.key === "Escape") {
      if (menu && menu.parentElement.classList.contains("menu-sub") && menu.parentElement.classList.contains("open")) {
        closeSub(menu.parentElement);
        menu.parentElement.firstElementChild.focus();
        return true;
      }
      if (open >= 0) {
        closeMenus(true);
        return true;
      }
      return false;
    }
    if (i >= 0) {
      // On a title.
      if (e.key === "ArrowRight" || e.key === "ArrowLeft") {
        const next = (i + (e.key === "ArrowRight" ? 1 : n - 1)) % n;
        if (open >= 0) openMenu(next, 0);
        else {
          rove(menuTitles[next]);
          menuTitles[next].focus();
        }
        return true;
      }
      if (e.key === "Home" || e.key === "End") {
        const to = menuTitles[e.key === "Home" ? 0 : n - 1];
        rove(to);
        to.focus();
        return true;
      }
      if (e.key === "ArrowDown" || e.key === "ArrowUp") {
        openMenu(i, e.key === "ArrowDown" ? 0 : -1);
        return true;
      }
      return false;
    }
    if (!menu) return false;
    const list = entries(menu);
    const at = list.indexOf(el);
    const sub = el.parentElement.classList.contains("menu-sub") && el === el.parentElement.firstElementChild
      ? el.parentElement : null;
    const inSub = menu.parentElement.classList.contains("menu-sub") ? menu.parentElement : null;
    switch (e.key) {
    case "ArrowDown":
    case "ArrowUp":
      if (list.length) list[(at + (e.key === "ArrowDown" ? 1 : list.length - 1)) % list.length].focus();
      return true;
    case "Home":
    case "End":
      if (list.length) list[e.key === "Home" ? 0 : list.length - 1].focus();
      return true;
    case "ArrowRight":
      if (sub) openSub(sub, true);
      else if (open >= 0) openMenu((open + 1) % n, 0);
      return true;
    case "ArrowLeft":
      if (inSub) {
        closeSub(inSub);
        inSub.firstElementChild.focus();
      } else if (open >= 0) {
        openMenu((open + n - 1) % n, 0);
      }
      return true;
    case "Enter":
    case " ":
      if (sub) {
        openSub(sub, true);
        return true;
      }
      return false;  // a button: its click
    case "Tab":
      closeMenus(true);
      return true;
    default:
      if (e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey) {
        // A letter: the entry it underlines.
        const letter = e.key.toLowerCase();
        const hit = list.find((x) => x.firstElementChild && x.firstElementChild.dataset.mnemonic === letter);
        if (hit) {
          if (hit.matches("button")) hit.click();
          else openSub(hit.parentElement, true);
        }
        return true;
      }
      return false;
    }
  }
  // Alt with a title's underlined letter: that menu, open.
  function altKey(e) {
    if (!e.altKey || e.ctrlKey || e.metaKey || e.key.length !== 1) return false;
    const letter = e.key.toLowerCase();
    const i = menuTitles.findIndex((t) => t.dataset.mnemonic === letter);
    if (i < 0) return false;
    openMenu(i, 0);
    return true;
  }

  function buildMenus(d) {
    const bar = byId("MenuBar");
    bar.textContent = "";
    menuTitles.length = 0;
    const t = d.texts;
    const menubar = make("div", { id: "Menus", role: "menubar" }, bar);
    const file = addMenu(menubar, t.fileMenu, "FileMenu");
    const run = addMenu(menubar, t.runMenu, "RunMenu");
    const view = addMenu(menubar, t.viewMenu, "ViewMenu");
    const help = addMenu(menubar, t.helpMenu, "HelpMenu");
    const menus = [file, run, help];  // by form::CommandMenu: File, Run, Help

    addItem(file, t.open, "Ctrl+O", openChooser, "ActionOpenExperiment");
    addSub(file, t.examples, "ExamplesMenu");
    fillExamples();
    addItem(file, t.save, "Ctrl+S", () => post(K.SaveExperiment), "ActionSaveExperiment");
    addItem(file, t.link, "", () => post(K.CopyLink), "ActionCopyLink");
    make("hr", {}, file);
    addItem(file, t.exportCsv, "", () => post(K.ExportCsv, savedInputLines() ? 1 : 0, savedUnitsLine()),
            "ActionExportCsv");
    const units = addItem(file, t.unitsLine, "", () => setUnitsLine(!savedUnitsLine()), "ActionUnitsLine");
    units.setAttribute("role", "menuitemcheckbox");
    units.setAttribute("aria-checked", savedUnitsLine() ? "true" : "false");
    const inputs = addItem(file, t.inputLines, "", () => setInputLines(!savedInputLines()), "ActionInputLines");
    inputs.setAttribute("role", "menuitemcheckbox");
    inputs.setAttribute("aria-checked", savedInputLines() ? "true" : "false");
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
    const task = addItem(view, t.taskItem, "Ctrl+T", () => toggleTask(), "TaskPanelAction");
    task.setAttribute("role", "menuitemcheckbox");
    const contrast = addItem(view, t.contrast, "", () => setContrast(!savedContrast()), "ContrastAction");
    contrast.setAttribute("role", "menuitemcheckbox");
    contrast.setAttribute("aria-checked", savedContrast() ? "true" : "false");
    show(contrast, t.contrastTip, { attr: "title" });
    const scales = addSub(view, t.scaleMenu, "ScaleMenu");
    for (const choice of ["fit"].concat(kScalePercents.map(String))) {
      const b = make("button", { type: "button", role: "menuitemradio", "data-scale": choice, tabindex: "-1",
                                 id: choice === "fit" ? "ScaleFit" : "Scale" + choice }, scales);
      if (choice === "fit") show(make("span", {}, b), t.scaleFit, { underline: true });
      else make("span", { text: choice + " %" }, b);
      b.addEventListener("click", (e) => {
        e.stopPropagation();
        activate(() => setScale(choice));
      });
    }
    markScale();
    make("hr", {}, view);
    const languages = addSub(view, t.language, "LanguageMenu");
    for (const [code, name] of data.languages) {
      const b = make("button", { type: "button", role: "menuitemradio", "data-code": code, text: name, tabindex: "-1" },
                     languages);
      b.addEventListener("click", (e) => {
        e.stopPropagation();
        activate(() => setLanguage(code, true));
      });
    }
    document.addEventListener("click", () => closeMenus(false));

    // The language, also in the menu bar's corner.
    make("span", { className: "spacer" }, bar);
    show(make("label", { for: "LanguageBox" }, bar), t.language);
    const lang = make("select", { id: "LanguageBox" }, bar);
    for (const [code, name] of data.languages) make("option", { value: code, text: name }, lang);
    lang.addEventListener("change", () => setLanguage(lang.value, true));
  }

  // «Вид → Контрастные цвета», kept as the language is.
  function savedContrast() {
    try {
      return localStorage.getItem("orlek2.contrast") === "1";
    } catch (e) {
      return contrastChosen;
    }
  }
  let contrastChosen = false;
  function setContrast(on) {
    contrastChosen = on;
    try {
      localStorage.setItem("orlek2.contrast", on ? "1" : "0");
    } catch (e) {
      // No storage: the choice lasts as long as the page.
    }
    byId("ContrastAction").setAttribute("aria-checked", on ? "true" : "false");
    post(K.Contrast, 0, on);
  }

  // ---------------------------------------------------------------------------
  // The scale, as the window's «Вид → Масштаб»: the form at a chosen per cent
  // or, the page's default, fitted to the browser's window: larger on a large
  // screen, smaller on a small one. The form keeps its layout in its own
  // pixels (the window's) and is shown scaled as a whole, by a transform, so
  // that every control keeps its place in it. Its two pictures keep the
  // window's pixels, one per pixel of the form, so that a saved picture is the
  // window's at any scale; the screen shows them enlarged or reduced without
  // smoothing (image-rendering: pixelated), sharp-edged. The bars, the menus,
  // the boxes and the friction loop's panel go with the scale but never below
  // their own size, so that a phone's form is small and its menus are not; no
  // box grows past the window. The loop is drawn at the screen's pixels. The
  // choice is kept as the language is.
  const kScalePercents = [100, 125, 150, 200, 250];
  // The fitted form is never smaller than this, nor so small that the
  // smallest of its words gets fewer than kReadable of the screen's pixels
  // of font size, below which letters lose their strokes: a desktop's window
  // narrower than about 650 px pans rather than shrink the form further; a
  // phone of 360 px (2 or 3 screen pixels to the CSS pixel) shows it whole,
  // its words small, for a pinch to zoom in on.
  const kMinFit = 0.25;
  const kReadable = 7;
  // The friction loop's drawing at 100 %, as the window opens it; narrower
  // when the window is.
  const kLoopSize = [780, 460];
  let scaleChosen = "fit";  // when the browser keeps nothing
  // The pictures' pixels (putPicture), and how many of the canvas's stand for
  // each: at 100 % on a screen of one pixel per CSS pixel one, and the canvas
  // is the picture itself, pixel for pixel; otherwise the least whole number
  // that gives at least the screen's pixels, each picture pixel a square of
  // them (no smoothing), which the screen then reduces to its pixels evenly:
  // a line of one pixel is as wide on the screen everywhere, and sharp.
  const pictures = [];
  let pictureTimes = 1;
  let formScale = 1;
  let barScale = 1;
  let loopSize = kLoopSize.slice();
  // The graphs' drawing at 100 %, beside their list: the window's plot.
  const kGraphSize = [740, 520];
  let graphSize = kGraphSize.slice();

  function savedScale() {
    let v;
    try {
      v = localStorage.getItem("orlek2.scale");
    } catch (e) {
      v = scaleChosen;
    }
    return v === "fit" || kScalePercents.map(String).includes(v) ? v : "fit";
  }
  function markScale() {
    const now = savedScale();
    for (const b of document.querySelectorAll("#ScaleMenu button")) {
      b.setAttribute("aria-checked", b.dataset.scale === now ? "true" : "false");
    }
  }
  function setScale(choice) {
    scaleChosen = choice;
    try {
      localStorage.setItem("orlek2.scale", choice);
    } catch (e) {
      // No storage: the choice lasts as long as the page.
    }
    markScale();
    layOut();
  }

  function viewport() { return [document.documentElement.clientWidth, document.documentElement.clientHeight]; }
  function barsHeight() { return byId("MenuBar").getBoundingClientRect().height + byId("ToolBar").getBoundingClientRect().height; }

  // The form, the bars, the loop's panel and the open boxes at the scale.
  function layOut() {
    if (!design) return;
    const [fw, fh] = design.client;
    const [vw, vh] = viewport();
    const app = byId("App");
    const apply = (s, c) => {
      formScale = s;
      barScale = c;
      app.style.setProperty("--bars", String(c));
      app.style.width = fw * s + "px";
      const area = byId("FormArea");
      area.style.width = fw * s + "px";
      area.style.height = fh * s + "px";
      byId("Form1").style.transform = s === 1 ? "" : "scale(" + s + ")";
    };
    const choice = savedScale();
    if (choice === "fit") {
      // The bars over the form's width take a height b at their own size:
      // the form and the bars at one scale when that is 1 or more, else the
      // bars at theirs and the form in what is left. The bars may wrap
      // otherwise in the new width: measured again.
      apply(Math.min(1, (vw - 1) / fw), 1);
      for (let i = 0; i < 3; ++i) {
        const b = barsHeight() / barScale;
        let s = Math.min((vw - 1) / fw, (vh - 1) / (fh + b));
        if (s < 1) s = Math.min((vw - 1) / fw, (vh - 1 - b) / fh);
        s = Math.max(kMinFit, kReadable / (smallestCaption * (window.devicePixelRatio || 1)), s);
        if (Math.abs(s - formScale) < 1e-9 && Math.max(1, s) === barScale) break;
        apply(s, Math.max(1, s));
      }
    } else {
      apply(+choice / 100, +choice / 100);
    }
    document.body.dataset.scale = String(formScale);
    showPictures();
    layOutLoop();
    layOutGraphs();
    layOutDemo();
    for (const box of document.querySelectorAll("dialog[open]")) fitBox(box);
  }

  function showPicture(n) {
    const picture = pictures[n];
    const canvas = byId("Picture" + n);
    if (!picture || !canvas) return;
    const w = picture.width * pictureTimes, h = picture.height * pictureTimes;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    const c = canvas.getContext("2d");
    c.imageSmoothingEnabled = false;
    c.drawImage(picture, 0, 0, w, h);
  }
  function showPictures() {
    const screenPixels = formScale * (window.devicePixelRatio || 1);
    const times = Math.max(1, Math.ceil(screenPixels - 1e-6));
    // Shown at exactly its pixels, a canvas needs no resampling; otherwise a
    // smooth one, from the squares down to the screen's pixels.
    document.body.classList.toggle("resampled", Math.abs(screenPixels - times) > 1e-6);
    if (times === pictureTimes) return;
    pictureTimes = times;
    for (const n of [1, 2]) showPicture(n);
  }

  // The loop's drawing as wide as the form allows, up to its size at 100 %,
  // in the bars' pixels; the canvas's own pixels are the screen's.
  function layOutLoop() {
    const canvas = byId("LoopCanvas");
    const room = (design.client[0] * formScale - 12) / barScale;  // the panel's padding: 6 px each side
    const w = Math.max(160, Math.min(kLoopSize[0], Math.floor(room)));
    loopSize = [w, Math.round((w * kLoopSize[1]) / kLoopSize[0])];
    canvas.style.width = loopSize[0] * barScale + "px";
    canvas.style.height = loopSize[1] * barScale + "px";
  }

  // A box at the bars' scale, never larger than the window; About where the
  // window puts it, but within the window.
  function fitBox(box) {
    if (!box.open) return;
    const [vw, vh] = viewport();
    const w = box.offsetWidth, h = box.offsetHeight;
    if (!w || !h) return;
    const z = Math.min(barScale, (vw - 8) / w, (vh - 8) / h);
    if (box.id === "Form2") {
      box.style.left = Math.max(4, Math.min(33 * barScale, vw - w * z - 4)) + "px";
      box.style.top = Math.max(4, Math.min(60 * barScale, vh - h * z - 4)) + "px";
    }
    box.style.transform = z === 1 ? "" : "scale(" + z + ")";
  }

  // A menu that would pass the window's right edge opens leftwards of its
  // title; a submenu that has room on neither side opens below its title,
  // over its menu. One that would pass the bottom scrolls.
  function keepInWindow(items) {
    items.classList.remove("leftward", "below");
    items.style.maxHeight = "";
    items.style.overflowY = "";
    const [vw, vh] = viewport();
    let r = items.getBoundingClientRect();
    if (r.right > vw) {
      items.classList.add("leftward");
      r = items.getBoundingClientRect();
      if (r.left < 0 && items.parentElement.classList.contains("menu-sub")) {
        items.classList.replace("leftward", "below");
        r = items.getBoundingClientRect();
      }
    }
    if (r.bottom > vh && r.top < vh) {
      items.style.maxHeight = (vh - r.top - 4) / barScale + "px";
      items.style.overflowY = "auto";
    }
  }

  let layOutPending = false;
  function layOutSoon() {
    if (layOutPending) return;
    layOutPending = true;
    requestAnimationFrame(() => {
      layOutPending = false;
      layOut();
    });
  }
  window.addEventListener("resize", layOutSoon);
  // A scroll bar that comes or goes narrows or widens the page without a resize.
  new ResizeObserver(layOutSoon).observe(document.documentElement);

  // ---------------------------------------------------------------------------
  // Offline: served over http(s), the page has a manifest to be installed by
  // and a service worker (orlek2-sw.js) that keeps its own files for when
  // there is no network. Opened from a disk it needs neither.
  function installOffline() {
    if (!/^https?:$/.test(location.protocol) || !("serviceWorker" in navigator)) return;
    const link = make("link", { rel: "manifest", href: "orlek2.webmanifest" });
    document.head.appendChild(link);
    navigator.serviceWorker.register("orlek2-sw.js").catch((e) => console.log("Orlek2: no offline copy: " + e));
  }
  installOffline();

  function fillExamples() {
    const menu = byId("ExamplesMenu");
    if (!menu) return;
    menu.textContent = "";
    if (!exampleTitles.length) {
      const none = make("button", { type: "button", disabled: "", role: "menuitem", tabindex: "-1" }, menu);
      show(none, design.texts.noExamples, { mnemonic: true });
      return;
    }
    exampleTitles.forEach((title, i) => {
      const b = make("button", { type: "button", role: "menuitem", text: title, id: "Example" + (i + 1), tabindex: "-1" },
                     menu);
      b.addEventListener("click", (e) => {
        e.stopPropagation();
        activate(() => post(K.Example, i));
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
    // Each caption with its box: a narrow bar wraps between them, not inside.
    make("span", { className: "separator" }, bar);
    const speedGroup = make("span", { className: "group" }, bar);
    show(make("label", { for: "SpeedBox", id: "SpeedLabel" }, speedGroup), t.speed);
    const speed = make("select", { id: "SpeedBox" }, speedGroup);
    d.speeds.forEach((pair, i) => show(make("option", { value: String(i) }, speed), pair));
    speed.value = String(d.speed);
    speed.addEventListener("change", () => post(K.Speed, +speed.value));
    make("span", { className: "separator" }, bar);
    const stopGroup = make("span", { className: "group" }, bar);
    show(make("label", { for: "StopTimeField", id: "StopTimeLabel" }, stopGroup), t.stopTime);
    const stop = make("input", { id: "StopTimeField", type: "text", autocomplete: "off" }, stopGroup);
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
    layOut();
    if (!panel.hidden) panel.scrollIntoView({ block: "nearest" });
  }

  // A plot's canvas (0 the loop's, 1 the graphs') made ready to be drawn on
  // whole: its pixels the screen's, cleared, the font set; its logical size,
  // pixel ratio and text height for the drawing.
  let plotContext = null;
  function plotBegin(which) {
    const canvas = byId(which === 2 ? "DemoCanvas" : which === 1 ? "GraphCanvas" : "LoopCanvas");
    const full = which === 2 && document.fullscreenElement === byId("DemoPanel");
    const dpr = (window.devicePixelRatio || 1) * (full ? 1 : barScale);
    const [w, h] = which === 2 ? demoSize : which === 1 ? graphSize : loopSize;
    canvas.width = Math.round(w * dpr);
    canvas.height = Math.round(h * dpr);
    const c = canvas.getContext("2d");
    c.setTransform(dpr, 0, 0, dpr, 0, 0);
    const style = getComputedStyle(document.documentElement);
    c.font = "12px " + style.fontFamily;
    const m = c.measureText("Mg");
    const height = Math.ceil((m.fontBoundingBoxAscent || 11) + (m.fontBoundingBoxDescent || 3));
    c.save();
    plotContext = c;
    if (which !== 1) loopContext = c;
    return [w, h, dpr, height];
  }
  function loopBegin() { return plotBegin(0); }
  // The text of the canvas being drawn from now on in a size of its own;
  // the height of its line.
  // Outside a clip only: the state a clip goes back to takes the font too.
  function plotFont(pixels, bold) {
    const c = plotContext;
    if (!c) return pixels;
    c.restore();
    c.font = (bold ? "bold " : "") + pixels + "px " + getComputedStyle(document.documentElement).fontFamily;
    c.save();
    const m = c.measureText("Mg");
    return Math.ceil((m.fontBoundingBoxAscent || pixels * 0.8) + (m.fontBoundingBoxDescent || pixels * 0.25));
  }

  // A canvas's picture on the clipboard, where the browser lets the page put one.
  function copyCanvas(canvas) {
    canvas.toBlob((blob) => {
      if (!blob || !navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem !== "function") return;
      navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).catch((e) => console.log("Orlek2: " + e));
    }, "image/png");
  }

  function colour(n) { return "rgb(" + (n & 255) + "," + ((n >> 8) & 255) + "," + ((n >> 16) & 255) + ")"; }


  // ---------------------------------------------------------------------------
  // The demonstration's panel, as the window's «Демонстрация» (web/web_demo.cpp
  // draws it with the window's view): the scene large, «Начать»,
  // «Остановить», «Продолжить», the speed, the replay's slider and the full
  // screen (F11 while the panel is shown). ← and → on the slider step one
  // display.

  const kDemoSize = [960, 600];
  let demoSize = kDemoSize.slice();
  function buildDemo(w) {
    const view = byId("ViewMenu");
    const after = byId("GraphWindowAction") || byId("LoopWindowAction");
    if (view && !byId("DemoWindowAction")) {
      const item = addItem(view, w.menuItem, "Ctrl+D", () => toggleDemo(), "DemoWindowAction");
      if (after) after.after(item);
    }
    show(byId("DemoTitle"), w.title);
    const bar = byId("DemoBar");
    if (byId("DemoReplay")) return;
    for (const [cmd, caption, key] of w.commands) {
      const b = make("button", { type: "button", id: "DemoCommand" + cmd }, bar);
      show(b, caption, { mnemonic: true });
      if (key) b.title = key;
      b.addEventListener("click", () => command(cmd));
    }
    const speed = make("select", { id: "DemoSpeedBox" }, bar);
    for (const o of document.querySelectorAll("#SpeedBox option")) {
      const copy = make("option", { value: o.value }, speed);
      copy.textContent = o.textContent;
    }
    speed.value = byId("SpeedBox") ? byId("SpeedBox").value : "3";
    speed.addEventListener("change", () => {
      byId("SpeedBox").value = speed.value;
      post(K.Speed, +speed.value);
    });
    // The tool bar's box and this one in step, its texts in the language in use.
    const main = byId("SpeedBox");
    if (main) {
      main.addEventListener("change", () => { speed.value = main.value; });
      new MutationObserver(() => {
        [...main.options].forEach((o, i) => { if (speed.options[i]) speed.options[i].textContent = o.textContent; });
        speed.value = main.value;
      }).observe(main, { subtree: true, childList: true, characterData: true });
    }
    const caption = make("label", { for: "DemoReplay", id: "DemoReplayCaption" }, bar);
    caption.textContent = "";
    const slider = make("input", { type: "range", id: "DemoReplay", min: "0", max: "0", value: "0", step: "1" }, bar);
    slider.disabled = true;
    show(slider, w.replayTip, { attr: "title" });
    slider.addEventListener("input", () => post(K.DemoReplay, +slider.value));
    const full = make("button", { type: "button", id: "DemoFullScreen" }, bar);
    show(full, w.fullScreen);
    show(full, w.fullScreenTip, { attr: "title", after: (t) => t + " (F11)" });
    full.addEventListener("click", () => toggleDemoFullScreen());
    document.addEventListener("fullscreenchange", () => { layOutDemo(); post(K.DemoShown, 0, !byId("DemoPanel").hidden); });
    new ResizeObserver(() => { if (!byId("DemoPanel").hidden) post(K.DemoShown, 0, true); }).observe(byId("DemoCanvas"));
  }

  function toggleDemo() {
    const panel = byId("DemoPanel");
    if (document.fullscreenElement === panel) document.exitFullscreen();
    panel.hidden = !panel.hidden;
    layOutDemo();
    post(K.DemoShown, 0, !panel.hidden);
    layOut();
    if (!panel.hidden) panel.scrollIntoView({ block: "nearest" });
  }

  function toggleDemoFullScreen() {
    const panel = byId("DemoPanel");
    if (panel.hidden) return;
    if (document.fullscreenElement === panel) document.exitFullscreen();
    else if (panel.requestFullscreen) panel.requestFullscreen().catch((e) => console.log("Orlek2: " + e));
  }

  // The scene as wide as the form allows, up to its size at 100 %; on the
  // whole screen, the screen less the bar beneath it.
  function layOutDemo() {
    const canvas = byId("DemoCanvas");
    if (!canvas || !design) return;
    const panel = byId("DemoPanel");
    if (document.fullscreenElement === panel) {
      const [vw, vh] = viewport();
      const bar = byId("DemoBar").getBoundingClientRect().height || 40;
      demoSize = [Math.max(320, vw - 12), Math.max(200, vh - bar - 16)];
      canvas.style.width = demoSize[0] + "px";
      canvas.style.height = demoSize[1] + "px";
      return;
    }
    const room = (design.client[0] * formScale - 12) / barScale;
    const w = Math.max(240, Math.min(kDemoSize[0], Math.floor(room)));
    demoSize = [w, Math.round((w * kDemoSize[1]) / kDemoSize[0])];
    canvas.style.width = demoSize[0] * barScale + "px";
    canvas.style.height = demoSize[1] * barScale + "px";
  }

  function demoReplay(available, last, at, caption) {
    const slider = byId("DemoReplay");
    if (!slider) return;
    slider.max = String(last);
    slider.value = String(at);
    slider.disabled = !available;
    byId("DemoReplayCaption").textContent = caption;
    slider.setAttribute("aria-valuetext", caption);
  }
  function demoReadout(text) {
    const out = byId("DemoReadout");
    if (out && out.textContent !== text) out.textContent = text;
  }

  // ---------------------------------------------------------------------------
  // The graphs' panel, as the window's «Графики» (web/web_graphs.cpp draws
  // them): the list of quantities to tick, kept as the language is, «Сравнить
  // с прошлым запуском», the buttons; over the plot the cursor's reading, the
  // wheel's zoom (with Ctrl the values'), a drag's band to zoom into (with
  // Shift it moves the graphs), two fingers' pinch, a double click to fit.
  // The friction loop's own choices beside its panel: «По горизонтали», copy
  // and SVG.

  const kFirstShown = ["Xk", "VXk", "FXlk"];
  let graphWords = null;

  function savedGraphs() {
    let names = null, compare = false;
    try {
      const v = localStorage.getItem("orlek2.graphQuantities");
      if (v !== null) names = JSON.parse(v);
      compare = localStorage.getItem("orlek2.graphCompare") === "1";
    } catch (e) {
      names = null;
    }
    return { names: Array.isArray(names) ? names.filter((n) => typeof n === "string") : kFirstShown, compare };
  }
  function rememberGraphs() {
    const names = [];
    for (const box of document.querySelectorAll("#GraphList input")) if (box.checked) names.push(box.dataset.name);
    try {
      localStorage.setItem("orlek2.graphQuantities", JSON.stringify(names));
      localStorage.setItem("orlek2.graphCompare", byId("GraphCompare").checked ? "1" : "0");
    } catch (e) {
      // No storage: the ticks last as long as the page.
    }
  }

  function button(bar, id, pair, action, tip) {
    const b = make("button", { type: "button", id }, bar);
    show(b, pair, { mnemonic: true });
    if (tip) show(b, tip, { attr: "title" });
    b.addEventListener("click", action);
    return b;
  }

  function buildGraphs(w) {
    graphWords = w;
    const view = byId("ViewMenu");
    const loopItem = byId("LoopWindowAction");
    if (view && !byId("GraphWindowAction")) {
      const item = addItem(view, w.menuItem, "Ctrl+G", () => toggleGraphs(), "GraphWindowAction");
      if (loopItem) loopItem.after(item);
    }
    show(byId("GraphTitle"), w.title);
    const saved = savedGraphs();
    const list = byId("GraphList");
    list.textContent = "";
    w.quantities.forEach(([name, unit], q) => {
      const label = make("label", {}, list);
      const box = make("input", { type: "checkbox", id: "GraphQ" + q, "data-name": name }, label);
      box.checked = saved.names.includes(name);
      show(make("span", {}, label), w.units[unit], { after: (u) => name + ", " + u });
      if (name === "NlL+NlP") show(label, w.sheetTip, { attr: "title" });
      if (name === "NsL+NsP") show(label, w.tableTip, { attr: "title" });
      if (box.checked) post(K.GraphQuantity, q, true);
      box.addEventListener("change", () => {
        post(K.GraphQuantity, q, box.checked);
        rememberGraphs();
      });
    });
    const bar = byId("GraphBar");
    bar.textContent = "";
    const label = make("label", {}, bar);
    const compare = make("input", { type: "checkbox", id: "GraphCompare" }, label);
    compare.checked = saved.compare;
    show(make("span", {}, label), w.compare);
    show(label, w.compareTip, { attr: "title" });
    if (compare.checked) post(K.GraphCompare, 0, true);
    compare.addEventListener("change", () => {
      post(K.GraphCompare, 0, compare.checked);
      rememberGraphs();
    });
    button(bar, "GraphFit", w.fit, () => post(K.GraphFit), w.fitTip);
    button(bar, "GraphClear", w.clear, () => post(K.GraphClear));
    button(bar, "GraphCopy", w.copy, () => copyCanvas(byId("GraphCanvas")));
    button(bar, "GraphSave", w.png, () => {
      byId("GraphCanvas").toBlob((blob) => saveBlob(tr(w.fileName[0], w.fileName[1]), blob), "image/png");
    });
    button(bar, "GraphSaveSvg", w.svg, () => post(K.GraphSvg));
    show(byId("GraphHint"), w.hint);
    watchGraphPointer(byId("GraphCanvas"));
    new ResizeObserver(() => { if (!byId("GraphPanel").hidden) post(K.GraphShown, 0, true); }).observe(byId("GraphCanvas"));

    // The loop's «По горизонтали», copy and SVG.
    const loopBar = byId("LoopBar");
    if (loopBar && !byId("LoopAbscissa")) {
      const group = make("span", { className: "group" }, loopBar);
      show(make("label", { for: "LoopAbscissa", id: "LoopAbscissaLabel" }, group), w.loopAbscissa);
      const select = make("select", { id: "LoopAbscissa" }, group);
      show(make("option", { value: "0" }, select), w.loopAbscissaS);
      show(make("option", { value: "1" }, select), w.loopAbscissaR);
      show(select, w.loopAbscissaTip, { attr: "title" });
      select.addEventListener("change", () => post(K.LoopAbscissa, +select.value));
      loopBar.prepend(group);
      button(loopBar, "LoopCopy", w.loopCopy, () => copyCanvas(byId("LoopCanvas")));
      button(loopBar, "LoopSaveSvg", w.loopSvg, () => post(K.LoopSvg));
    }
  }

  function toggleGraphs() {
    const panel = byId("GraphPanel");
    panel.hidden = !panel.hidden;
    post(K.GraphShown, 0, !panel.hidden);
    layOut();
    if (!panel.hidden) panel.scrollIntoView({ block: "nearest" });
  }

  // The plot beside its list, as wide as the form allows, up to the
  // window's size at 100 %.
  function layOutGraphs() {
    const canvas = byId("GraphCanvas");
    const list = byId("GraphList");
    if (!canvas || !list) return;
    // Where there is no room beside the list (a phone), the list goes above.
    const full = (design.client[0] * formScale - 18) / barScale;
    const body = byId("GraphBody");
    body.classList.remove("stacked");
    let room = full - 8 - (list.getBoundingClientRect().width || 150 * barScale) / barScale;
    if (room < 300) {
      room = full;
      body.classList.add("stacked");
    }
    const w = Math.max(160, Math.min(kGraphSize[0], Math.floor(room)));
    graphSize = [w, Math.max(260, Math.round((w * kGraphSize[1]) / kGraphSize[0]))];
    canvas.style.width = graphSize[0] * barScale + "px";
    canvas.style.height = graphSize[1] * barScale + "px";
  }

  function graphAxes(lo, hi, following, previous) {
    const d = byId("GraphCanvas").dataset;
    d.t = lo + " " + hi;
    d.following = String(following);
    d.previous = String(previous);
  }

  function graphReadout(text) {
    const out = byId("GraphReadout");
    if (out) out.textContent = text;
  }

  // The pointer over the plot, in the drawing's logical pixels. A move
  // replaces one still queued, so that a busy run is not handed a backlog.
  function watchGraphPointer(canvas) {
    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      return [((e.clientX - r.left) * graphSize[0]) / r.width, ((e.clientY - r.top) * graphSize[1]) / r.height];
    };
    const pointer = (text) => {
      const last = queue[queue.length - 1];
      if (last && last.k === K.GraphPointer && /^move /.test(last.s) && /^move /.test(text)) last.s = text;
      else post(K.GraphPointer, 0, false, text);
    };
    const band = byId("GraphBand");
    let drag = null;  // {kind, from: [x, y], last: [x, y]}
    const touches = new Map();
    let pinchSpan = 0;
    const span = () => {
      const p = [...touches.values()];
      return p.length < 2 ? 0 : Math.hypot(p[0][0] - p[1][0], p[0][1] - p[1][1]);
    };
    const showBand = (a, b) => {
      const r = canvas.getBoundingClientRect(), pr = canvas.parentElement.getBoundingClientRect();
      const k = r.width / graphSize[0];
      band.hidden = false;
      band.style.left = r.left - pr.left + Math.min(a[0], b[0]) * k + "px";
      band.style.top = r.top - pr.top + Math.min(a[1], b[1]) * k + "px";
      band.style.width = Math.abs(a[0] - b[0]) * k + "px";
      band.style.height = Math.abs(a[1] - b[1]) * k + "px";
    };
    canvas.addEventListener("pointerdown", (e) => {
      const p = at(e);
      if (e.pointerType === "touch") {
        touches.set(e.pointerId, p);
        if (touches.size === 2) {
          pinchSpan = span();
          drag = null;
          band.hidden = true;
          return;
        }
      }
      if (e.button === 1 || (e.button === 0 && e.shiftKey) || e.pointerType === "touch") drag = { kind: "pan", from: p, last: p };
      else if (e.button === 0) drag = { kind: "band", from: p, last: p };
      try {
        canvas.setPointerCapture(e.pointerId);
      } catch (error) {
        // A pointer the browser no longer has: nothing to capture.
      }
      e.preventDefault();
    });
    canvas.addEventListener("pointermove", (e) => {
      const p = at(e);
      if (e.pointerType === "touch" && touches.has(e.pointerId)) {
        touches.set(e.pointerId, p);
        if (touches.size === 2) {
          const now = span();
          const q = [...touches.values()];
          if (pinchSpan > 0 && now > 0) {
            pointer("pinch " + (q[0][0] + q[1][0]) / 2 + " " + (q[0][1] + q[1][1]) / 2 + " " + pinchSpan / now);
          }
          pinchSpan = now;
          return;
        }
      }
      if (drag && drag.kind === "band") showBand(drag.from, p);
      if (drag && drag.kind === "pan") {
        pointer("pan " + drag.last[0] + " " + drag.last[1] + " " + p[0] + " " + p[1]);
      }
      if (drag) drag.last = p;
      pointer("move " + p[0] + " " + p[1]);
    });
    const end = (e) => {
      touches.delete(e.pointerId);
      if (drag && drag.kind === "band") {
        const p = at(e);
        pointer("band " + drag.from[0] + " " + drag.from[1] + " " + p[0] + " " + p[1]);
      }
      band.hidden = true;
      drag = null;
    };
    canvas.addEventListener("pointerup", end);
    canvas.addEventListener("pointercancel", end);
    canvas.addEventListener("pointerleave", (e) => { if (!drag && e.pointerType !== "touch") pointer("leave"); });
    canvas.addEventListener("dblclick", () => pointer("fit"));
    canvas.addEventListener("wheel", (e) => {
      e.preventDefault();
      const p = at(e);
      const unit = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 30 : 100;
      const steps = -(e.deltaY / unit);
      if (steps) pointer("wheel " + p[0] + " " + p[1] + " " + steps + " " + (e.ctrlKey ? 1 : 0));
    }, { passive: false });
  }

  // ---------------------------------------------------------------------------
  // The dialogs.

  let messageOpen = false;
  function modalOpen() { return messageOpen; }

  // The boxes that stand beside the form (About, the link), the latest
  // last: Esc closes the one with the focus, or else the latest, and the
  // focus goes back to where it was before the box opened.
  let boxes = [];
  function openBox(box) {
    if (!box.open) {
      box.focusBefore = document.activeElement;
      box.show();
      fitBox(box);
    }
    boxes = boxes.filter((b) => b !== box);
    boxes.push(box);
  }
  function boxClosed(box) {
    boxes = boxes.filter((b) => b !== box);
    const now = document.activeElement;
    if ((!now || now === document.body || box.contains(now)) && focusable(box.focusBefore)) box.focusBefore.focus();
    box.focusBefore = null;
  }
  function closeBox() {
    // A box closed a moment ago tells it with its close event, which may come
    // after the next key.
    boxes = boxes.filter((b) => b.open);
    const box = boxes.find((b) => b.contains(document.activeElement)) || boxes[boxes.length - 1];
    if (!box) return false;
    box.close();
    return true;
  }

  function buildDialogs(d) {
    const t = d.texts;
    byId("MessageOk").addEventListener("click", () => byId("MessageBox").close());
    show(byId("AboutNotice"), d.about.notice);
    show(byId("AboutCredit"), d.about.credit);
    show(byId("AboutClose"), d.about.close);
    byId("AboutClose").addEventListener("click", () => byId("Form2").close());
    show(byId("LinkClose"), t.close);
    byId("LinkClose").addEventListener("click", () => byId("LinkBox").close());
    for (const id of ["Form2", "LinkBox"]) byId(id).addEventListener("close", () => boxClosed(byId(id)));
    show(byId("LinkText"), t.linkCopied);
    show(byId("ClosedText"), t.closed);
    show(byId("Reload"), t.reload);
    byId("Reload").addEventListener("click", () => location.reload());
  }

  function messageBox(text) {
    const box = byId("MessageBox");
    byId("MessageText").textContent = text;
    messageOpen = true;
    closeMenus(false);
    return new Promise((resolve) => {
      box.addEventListener("close", () => {
        messageOpen = false;
        resolve();
      }, { once: true });
      box.showModal();
      fitBox(box);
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
      openBox(about);
      box.setSelectionRange(0, 0);
      box.scrollTop = 0;
    } else {
      openBox(about);
    }
    box.focus({ preventScroll: true });
  }

  function showLink(url) {
    const box = byId("LinkBox");
    const field = byId("LinkField");
    field.value = url;
    openBox(box);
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

  // What the program is told it was given to open (enum class FileRead, web/page_bridge.h).
  const FileRead = { Read: 0, Folder: 1, Failed: 2, NotFile: 3 };
  function readFile(file) {
    file.arrayBuffer().then(
      (buffer) => post(K.OpenFile, FileRead.Read, false, file.name, new Uint8Array(buffer)),
      (error) => post(K.OpenFile, FileRead.Failed, false, file.name,
                      new TextEncoder().encode(String((error && (error.message || error.name)) || error))));
  }
  // What was dropped: a file is read, a folder or anything else is said to be
  // no file. A folder is known by its entry, which is there only while the
  // drop event lasts; without one, reading it fails.
  function dropped(transfer) {
    const file = transfer && transfer.files && transfer.files[0];
    if (!file) {
      if (transfer && transfer.types && transfer.types.length) post(K.OpenFile, FileRead.NotFile, false, "");
      return;
    }
    const item = [...(transfer.items || [])].find((i) => i.kind === "file");
    const entry = item && item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
    if (entry && entry.isDirectory) post(K.OpenFile, FileRead.Folder, false, file.name);
    else readFile(file);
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

  // The pictures as the window saves them, at their own pixels whatever the scale.
  function downloadPictures(base) {
    for (const [n, suffix] of [[1, "-animation.png"], [2, "-oscillogram.png"]]) {
      pictures[n].toBlob((blob) => saveBlob(base + suffix, blob), "image/png");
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
  function setControlName(id, name) {
    const el = byId(id);
    if (el) el.setAttribute("aria-label", name);
  }
  function setDescription(id, text) {
    const el = byId(id);
    if (el && el.textContent !== text) el.textContent = text;
  }

  // The page's one status region. What comes closer together than
  // kAnnounceMs is told at once, in one announcement; a text the same as the
  // one before is told again.
  const kAnnounceMs = 500;
  let pendingWords = [];
  let announcedAt = -Infinity;
  let announceTimer = null;
  function announce(text) {
    if (!text || closed) return;
    pendingWords.push(text);
    if (announceTimer !== null) return;
    announceTimer = setTimeout(tellPending, Math.max(0, announcedAt + kAnnounceMs - performance.now()));
  }
  function tellPending() {
    announceTimer = null;
    let text = "";
    for (const w of pendingWords) text += (text ? (/[.!?…]$/.test(text) ? " " : ". ") : "") + w;
    pendingWords = [];
    const region = byId("Announcer");
    if (region.textContent === text) text += "\u00a0";
    region.textContent = text;
    announcedAt = performance.now();
  }

  const labelsFitted = new WeakMap();  // a label: the scale and room its text was fitted in
  function setLabel(no, text) {
    const el = byId(no === 0 ? "L" : "Label" + no);
    if (!el) return;
    // Every Start sets the axis's captions again, mostly as they are: the
    // fitting, which makes the browser lay the page out, is done again only
    // for another text, another scale or another room (none while hidden).
    const fitted = formScale + " " + (window.devicePixelRatio || 1) + " " + el.clientWidth;
    if (el.textContent === text && labelsFitted.get(el) === fitted) return;
    el.textContent = text;
    // A long caption of the vertical axis: smaller, and from its left edge.
    fit(el);
    el.classList.toggle("right", textWidth(el) <= room(el) - 0.5);
    labelsFitted.set(el, fitted);
  }
  function setChecked(no, on) {
    const el = byId("Check" + no);
    if (el) el.checked = on;
  }
  function setOption(no) {
    const el = byId("Option" + no);
    if (el) el.checked = true;
  }
  function setSpeed(i) {
    byId("SpeedBox").value = String(i);
    const demo = byId("DemoSpeedBox");
    if (demo) demo.value = String(i);
  }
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
  // A picture's pixels, the window's, are kept as they come (pictures[n]);
  // the canvas on the form shows them at the scale (showPicture).
  function putPicture(n, rgba, w, h) {
    const picture = pictures[n];
    if (!picture) return;
    // The bytes where the program keeps them, not copied: putImageData
    // copies them, before the program runs on.
    const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), w, h);
    if (picture.width !== w || picture.height !== h) {
      picture.width = w;
      picture.height = h;
    }
    picture.getContext("2d").putImageData(image, 0, 0);
    const canvas = byId("Picture" + n);
    if (pictureTimes === 1 && canvas.width === w && canvas.height === h) canvas.getContext("2d").putImageData(image, 0, 0);
    else showPicture(n);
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
  // The lesson and the class, as the window has them: the panel «Задание»
  // under the form (shown or hidden by «Вид → Задание», Ctrl+T, kept as the
  // language is), the status line between them, the orange frame of an
  // implausible input, and the export's units line (kept too). The program
  // chooses the texts shown (web_lesson.cpp); the panel passes on the edits.

  function stored(key, fallback) {
    try {
      const v = localStorage.getItem(key);
      return v === null ? fallback : v === "1";
    } catch (e) {
      return key in unstored ? unstored[key] : fallback;
    }
  }
  const unstored = {};
  function store(key, on) {
    unstored[key] = on;
    try {
      localStorage.setItem(key, on ? "1" : "0");
    } catch (e) {
      // No storage: the choice lasts as long as the page.
    }
  }
  function savedUnitsLine() { return stored("orlek2.unitsLine", false); }
  function setUnitsLine(on) {
    store("orlek2.unitsLine", on);
    markUnitsLine();
  }
  function markUnitsLine() {
    const item = byId("ActionUnitsLine");
    if (item) item.setAttribute("aria-checked", savedUnitsLine() ? "true" : "false");
  }
  // The inputs as comment lines before the header, likewise.
  function savedInputLines() { return stored("orlek2.inputLines", false); }
  function setInputLines(on) {
    store("orlek2.inputLines", on);
    markInputLines();
  }
  function markInputLines() {
    const item = byId("ActionInputLines");
    if (item) item.setAttribute("aria-checked", savedInputLines() ? "true" : "false");
  }
  // A choice made in another of the page's tabs counts here too, as it
  // would at the next start.
  window.addEventListener("storage", (e) => {
    if (!design) return;
    if (e.key === "orlek2.unitsLine") markUnitsLine();
    else if (e.key === "orlek2.inputLines") markInputLines();
    else if (e.key === "orlek2.taskShown") shownTask(stored("orlek2.taskShown", true));
  });

  let task = { title: "", task: "", editing: false, language: "", fileLanguages: [] };
  function buildLesson(d) {
    const t = d.texts;
    show(byId("TaskPanelTitle"), t.taskTitle);
    show(byId("TaskEdit"), t.taskEdit);
    show(byId("TaskEdit"), t.taskEditTip, { attr: "title", after: (s) => s + " (F2)" });
    show(byId("TaskLanguageLabel"), t.taskLanguage);
    show(byId("TaskText"), t.taskName, { attr: "aria-label" });
    show(byId("TaskText"), t.noTask, { attr: "placeholder" });
    show(byId("TaskTitleEdit"), t.titleName, { attr: "aria-label" });
    show(byId("TaskTitleEdit"), t.titleName, { attr: "placeholder" });
    fileLanguageText = t.fileLanguage;
    byId("TaskEdit").addEventListener("click", () => post(K.TaskEditing, 0, !task.editing));
    byId("TaskLanguage").addEventListener("change", (e) => post(K.TaskLanguage, 0, false, e.target.value));
    byId("TaskTitleEdit").addEventListener("input", (e) => post(K.TaskTitle, 0, false, e.target.value));
    byId("TaskText").addEventListener("input", (e) => post(K.TaskText, 0, false, e.target.value));
    byId("TaskPanel").addEventListener("keydown", (e) => {
      if (e.key === "F2") {
        e.preventDefault();
        post(K.TaskEditing, 0, !task.editing);
      }
    });
    shownTask(stored("orlek2.taskShown", true));
  }
  let fileLanguageText = null;
  function shownTask(on) {
    byId("TaskPanel").hidden = !on;
    const item = byId("TaskPanelAction");
    if (item) item.setAttribute("aria-checked", on ? "true" : "false");
  }
  function toggleTask() {
    const on = byId("TaskPanel").hidden;
    store("orlek2.taskShown", on);
    shownTask(on);
    if (on) byId("TaskPanel").scrollIntoView({ block: "nearest" });
  }
  function showTask(t) {
    const was = task.editing;
    task = t;
    const title = byId("TaskTitle"), edit = byId("TaskTitleEdit"), text = byId("TaskText");
    title.textContent = t.title;
    title.hidden = t.editing || !t.title;
    edit.hidden = !t.editing;
    if (edit.value !== t.title) edit.value = t.title;
    if (text.value !== t.task) text.value = t.task;
    text.readOnly = !t.editing;
    byId("TaskLanguageRow").hidden = !t.editing;
    const button = byId("TaskEdit");
    button.setAttribute("aria-pressed", t.editing ? "true" : "false");
    button.classList.toggle("pressed", t.editing);
    if (t.editing) {
      const select = byId("TaskLanguage");
      select.textContent = "";
      const option = make("option", { value: "" }, select);
      if (fileLanguageText) option.textContent = trText(fileLanguageText);
      const codes = data.languages.map((l) => l[0]);
      for (const [code, name] of data.languages) make("option", { value: code, text: name + " (" + code + ")" }, select);
      for (const code of t.fileLanguages) if (!codes.includes(code)) make("option", { value: code, text: code }, select);
      select.value = t.language;
      if (!was) edit.focus();
    }
  }

  function setStatusLine(notice, state, time, file) {
    const n = byId("StatusNotice");
    n.textContent = notice;
    n.title = notice;
    byId("StatusState").textContent = state;
    byId("StatusTime").textContent = time;
    byId("StatusFile").textContent = file;
  }
  function markField(no, on) {
    const el = byId("Text" + no);
    if (el) el.classList.toggle("implausible", on);
  }

  // ---------------------------------------------------------------------------
  // Keys, files dropped on the page, the file chooser.

  const keys = { F5: Cmd.Start, Escape: Cmd.Stop, F6: Cmd.Continue, F10: Cmd.Steps, F1: Cmd.About };
  // Esc is Stop when no menu and no box is open; it closes them first.
  window.addEventListener("keydown", (e) => {
    if (!design || closed || modalOpen()) return;
    if (menuKey(e) || altKey(e) || (e.key === "Escape" && closeBox())) {
      e.preventDefault();
      return;
    }
    if (e.key === "F11" && !byId("DemoPanel").hidden && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      toggleDemoFullScreen();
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
      else if (k === "g") toggleGraphs();
      else if (k === "d") toggleDemo();
      else if (k === "t") toggleTask();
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
    if (!modalOpen()) dropped(e.dataTransfer);
  });

  return {
    takeEvent: () => queue.shift(), yieldTurn, waitEvent, cString, tr, build, setFieldText, setOutputs, setLabel,
    setChecked, setOption, setSpeed, focus, setControlName, setDescription, announce, setRunDepth, setClosed, putPicture, messageBox, showAbout, download,
    downloadPictures, showLink, address, linkParameters, examples, setExampleTitles, loopBegin, plotBegin,
    loopContext: () => loopContext, plotContext: () => plotContext, colour, setLanguage, savedContrast,
    buildGraphs, graphReadout, graphAxes, buildDemo, demoReplay, demoReadout, plotFont, setStatusLine, markField, showTask, language: () => language,
    // The browser tests' switch: the pictures draw every call at once, for
    // the pictures of held drawing to be compared with.
    drawAtOnce: () => globalThis.orlek2DrawAtOnce === true,
  };
})();
