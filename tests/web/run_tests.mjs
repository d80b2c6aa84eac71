// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's tests in a real browser: Debian's Chromium, headless, driven
// through playwright-core, which downloads no browser of its own. The page is
// opened from its folder (file://), as a school would open it from a disk.
//
//   node tests/web/run_tests.mjs --page build/web --runner build/orlek2-run \
//        --reference build/orlek2-web-reference --source . [--shots DIR] [--speed]
//
// The page is held to the desktop program: its CSV to orlek2-run's, byte for
// byte; its pictures to the window's offscreen pictures, pixel for pixel; its
// messages, focus and nested runs to the window's behaviour. Prints one line
// per test and "N passed, N failed, N skipped"; exits 1 when one failed.
//
// The core still calls the platform's sin, cos, tan and atan (until it has
// correctly rounded ones of its own), and the page's C library computes them
// otherwise than the desktop's in the last bit. While the core's sources call
// them, a run whose CSV first differs at a row where those functions were
// already in play (the book tilted, the law «V0+dVl*sin(w0*t)», a sliding
// direction Alfa) is reported as skipped, with the row, instead of failed;
// every row before it must agree byte for byte. Once the core no longer calls
// them, every difference fails.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

// ---------------------------------------------------------------------------
// Arguments and the browser.

function option(name, fallback) {
  const i = process.argv.indexOf("--" + name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const pageDir = path.resolve(option("page", "build/web"));
const runner = path.resolve(option("runner", "build/orlek2-run"));
const reference = path.resolve(option("reference", "build/orlek2-web-reference"));
const sourceDir = path.resolve(option("source", "."));
const shotsDir = option("shots", "");
const only = option("only", "");
// --speed: no test, only the speed measurement below (bench/speed_table.sh).
const speedOnly = process.argv.includes("--speed");

function findOnPath(names) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  return null;
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), "orlek2-web-tests-"));
const downloads = path.join(work, "downloads");
fs.mkdirSync(downloads);

// The browser as a desktop's window of 820 x 720, or with other options
// (a phone's: its screen, its pixels, touch).
async function launch(options = {}) {
  const executablePath = process.env.CHROMIUM || findOnPath(["chromium", "chromium-browser"]);
  if (!executablePath) throw new Error("chromium not found on PATH (scripts/web_deps.sh installs it)");
  const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launchPersistentContext(fs.mkdtempSync(path.join(work, "profile-")), {
    executablePath, headless: true, args, downloadsPath: downloads, acceptDownloads: true,
    viewport: { width: 820, height: 720 }, deviceScaleFactor: 1, locale: "ru-RU", ...options,
  });
}

// ---------------------------------------------------------------------------
// The page.

const pageUrl = pathToFileURL(path.join(pageDir, "index.html")).href;

// Each page opens in Russian, in the usual colours and at the window's
// scale of 100 % unless keepLanguage: the choices made on an earlier page are
// remembered (the CSV's units and inputs lines and the panel «Задание» as at a first
// visit too). contrast: as if the contrast colours had been chosen before;
// scale: «Вид → Масштаб» as if chosen before, "fit" or a per cent (null: as
// a first visit). url: the page served from elsewhere.
async function openPage(context, query = "", keepLanguage = false, contrast = false, scale = "100", url = pageUrl,
                        drawAtOnce = false) {
  const page = await context.newPage();
  if (drawAtOnce) await page.addInitScript(() => { globalThis.orlek2DrawAtOnce = true; });
  if (!keepLanguage) {
    await page.addInitScript(([c, s]) => {
      localStorage.removeItem("orlek2.language");
      localStorage.setItem("orlek2.contrast", c ? "1" : "0");
      if (s) localStorage.setItem("orlek2.scale", s);
      else localStorage.removeItem("orlek2.scale");
      localStorage.removeItem("orlek2.unitsLine");
      localStorage.removeItem("orlek2.inputLines");
      localStorage.removeItem("orlek2.taskShown");
    }, [contrast, scale]);
  }
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") page.errors.push(m.text());
  });
  await page.goto(url + query);
  await page.waitForFunction(() => document.body.dataset.ready === "1", null, { timeout: 30000 });
  return page;
}

const runsDone = (page) => page.evaluate(() => +(document.body.dataset.runsDone || 0));

// Clicks a control and waits until every run it started has ended.
async function runBy(page, selector, timeout = 120000) {
  const before = await runsDone(page);
  await page.click(selector);
  await page.waitForFunction((n) => +(document.body.dataset.runsDone || 0) > n && document.body.dataset.runDepth === "0",
                             before, { timeout });
}

async function setSpeed(page, label) {
  const index = await page.evaluate((l) => [...document.querySelectorAll("#SpeedBox option")].findIndex((o) => o.textContent === l), label);
  await page.selectOption("#SpeedBox", String(index));
}
const maximum = (page) => setSpeed(page, "Максимальная");

async function setStopTime(page, text) {
  await page.fill("#StopTimeField", text);
  await page.press("#StopTimeField", "Enter");
}

async function menuItem(page, menu, item) {
  await page.click("#" + menu + "Title");
  await page.click("#" + item);
}

// The file a menu item downloads.
async function downloaded(page, menu, item) {
  const [download] = await Promise.all([page.waitForEvent("download"), menuItem(page, menu, item)]);
  const file = path.join(work, "dl-" + Date.now() + "-" + download.suggestedFilename());
  await download.saveAs(file);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
}

async function messageShown(page) {
  await page.waitForSelector("#MessageBox[open]", { timeout: 20000 });
  return page.textContent("#MessageText");
}
async function dismissMessage(page) {
  await page.click("#MessageOk");
  await page.waitForSelector("#MessageBox:not([open])", { state: "attached" });
}
// Dismisses the box and waits until the page has taken its closing: till
// then the page is modal, and a drop, say, is not taken.
async function dismissMessageFully(page) {
  await page.evaluate(() => {
    window.boxClosed = new Promise((resolve) =>
      document.getElementById("MessageBox").addEventListener("close", () => setTimeout(resolve, 0), { once: true }));
  });
  await page.click("#MessageOk");
  await page.evaluate(() => window.boxClosed);
}

// The RGB bytes of a canvas.
async function canvasRgb(page, id) {
  const b64 = await page.evaluate((canvasId) => {
    const c = document.getElementById(canvasId);
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  }, id);
  return Buffer.from(b64, "base64");
}

function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString("latin1"));
  return { width: +header[1], height: +header[2], rgb: bytes.subarray(header[0].length) };
}

async function shot(page, name) {
  if (!shotsDir) return;
  fs.mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, "web-" + name + ".png"), fullPage: true });
}

// ---------------------------------------------------------------------------
// The desktop's side.

function orlek2Run(args) {
  return execFileSync(runner, args, { maxBuffer: 1 << 30 });
}

function writeExperiment(name, lines) {
  const file = path.join(work, name + ".orlek2");
  fs.writeFileSync(file, "orlek2-experiment=1\n" + lines.map((l) => l + "\n").join(""));
  return file;
}

// Whether the sources of these folders call the platform's trigonometric
// functions: std::sin, ... or sin, ... unqualified (a function of the
// program's own is called by another name or namespace).
function callsPlatformTrig(dirs) {
  const call = /(?:\bstd::|(?:^|[^\w:.>]))(?:sin|cos|tan|atan)\s*\(/;
  for (const dir of dirs) {
    for (const f of fs.readdirSync(path.join(sourceDir, dir))) {
      if (!/\.(cpp|h)$/.test(f)) continue;
      for (const line of fs.readFileSync(path.join(sourceDir, dir, f), "utf8").split("\n")) {
        const code = line.replace(/\/\/.*$/, "");
        if (call.test(code)) return true;
      }
    }
  }
  return false;
}
// The numbers come from the core alone; the pictures from the views as well.
const platformTrig = callsPlatformTrig(["model"]);
const platformTrigInPictures = callsPlatformTrig(["model", path.join("ui", "views")]);

class Skip extends Error {}

// The two CSVs byte for byte; see the file's opening comment for the one
// difference reported as a skip.
function expectSameCsv(pageCsv, desktopCsv, law) {
  if (Buffer.compare(pageCsv, desktopCsv) === 0) return;
  const a = pageCsv.toString("latin1").split("\n");
  const b = desktopCsv.toString("latin1").split("\n");
  let row = 0;
  while (row < a.length && row < b.length && a[row] === b[row]) ++row;
  const header = b[0].split(",");
  const col = (name) => header.indexOf(name);
  let trigFrom = law === "sin" ? 1 : -1;
  for (let r = 1; r < b.length && trigFrom < 0; ++r) {
    const v = b[r].split(",");
    if (v.length < header.length) break;
    if (+v[col("fik")] !== 0 || +v[col("Alfa")] !== 0) trigFrom = r;
  }
  const where = `row ${row} of ${b.length - 1} (t = ${(b[row] || "").split(",")[0]}): page ${(a[row] || "").slice(0, 80)} / desktop ${(b[row] || "").slice(0, 80)}`;
  if (platformTrig && trigFrom >= 1 && row >= trigFrom) {
    throw new Skip(`differs from ${where}, where the platform's sin/cos/tan/atan are in play since row ${trigFrom}`);
  }
  throw new Error(`the CSVs differ at ${where}`);
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// ---------------------------------------------------------------------------
// The tests.

const tests = [];
const test = (name, body) => tests.push({ name, body });
const speeds = {};

// The speed at «Максимальная» with the defaults to T = 1, in model seconds
// per wall second: the page's (timed in the page, from the click to the end
// of the run) and the window's (orlek2-web-reference), the best of a few
// runs of each, as the machine may be busy. Reported, not asserted.
async function measureSpeeds(context) {
  const page = await openPage(context);
  await maximum(page);
  await setStopTime(page, "1");
  let best = Infinity, t = 0;
  for (let i = 0; i < 4; ++i) {
    const wall = await page.evaluate(() => new Promise((resolve) => {
      const done = +(document.body.dataset.runsDone || 0);
      const start = performance.now();
      document.getElementById("Command1").click();
      const poll = () => {
        if (document.body.dataset.runDepth === "0" && +(document.body.dataset.runsDone || 0) > done) {
          resolve((performance.now() - start) / 1000);
        } else {
          setTimeout(poll, 1);
        }
      };
      setTimeout(poll, 0);
    }));
    t = +(await page.textContent("#Text10")).replace(",", ".");
    if (i > 0) best = Math.min(best, wall);  // the first run compiles the WebAssembly's hot code
  }
  await page.close();
  speeds.page = t / best;
  let desktop = 0;
  for (let i = 0; i < 3; ++i) {
    const [model, wall] = execFileSync(reference, ["speed", "1"], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } })
      .toString().trim().split(" ").map(Number);
    desktop = Math.max(desktop, model / wall);
  }
  speeds.desktop = desktop;
}

// A run of the page at «Максимальная» with a stop time, against orlek2-run.
async function csvCase(context, { query = "", until, runnerArgs = [], law = "pm", label }) {
  const page = await openPage(context, query);
  await maximum(page);
  await setStopTime(page, until.replace(".", ","));
  const started = Date.now();
  await runBy(page, "#Command1");
  const wall = (Date.now() - started) / 1000;
  const csv = await downloaded(page, "FileMenu", "ActionExportCsv");
  const desktop = orlek2Run([...runnerArgs, "--until=" + until]);
  const t = await page.textContent("#Text10");
  await page.close();
  expect(csv.name.endsWith(".csv"), "the download is a .csv: " + csv.name);
  expectSameCsv(csv.bytes, desktop, law);
  return { wall, t, label };
}

test("the defaults to T = 1 at «Максимальная» give orlek2-run's CSV, byte for byte", async (context) => {
  const page = await openPage(context);
  await maximum(page);
  await setStopTime(page, "1");
  await runBy(page, "#Command1");
  await shot(page, "defaults-t1");
  const csv = await downloaded(page, "FileMenu", "ActionExportCsv");
  await page.close();
  expect(csv.name === "orlek2.csv", "the download: " + csv.name);
  expectSameCsv(csv.bytes, orlek2Run(["--until=1"]), "pm");
});

test("laws and options give orlek2-run's CSV: «Wl*t»", (context) =>
  csvCase(context, { query: "?mode=wl", until: "0.5", runnerArgs: ["--mode=wl"], law: "wl" }));
test("laws and options give orlek2-run's CSV: «V0+dVl*sin(w0*t)» with SleepS0", (context) =>
  csvCase(context, { query: "?mode=sin&sleep-s0=1", until: "0.2", runnerArgs: ["--mode=sin", "--sleep-s0"], law: "sin" }));
test("laws and options give orlek2-run's CSV: «VSlk=VX+VZ» with VZk and NC0", (context) =>
  csvCase(context, { query: "?vslk=1&VZk=0,3&NC0=7", until: "0.2", runnerArgs: ["--vslk", "VZk=0,3", "NC0=7"] }));
test("laws and options give orlek2-run's CSV: a table of its own", (context) =>
  csvCase(context, { query: "?mode=wl&Wl=3,2&kfP=0,9&kfD=0,8&h=0,00002", until: "0.3",
                     runnerArgs: ["--mode=wl", "Wl=3,2", "kfP=0,9", "kfD=0,8", "h=0,00002"], law: "wl" }));

async function framesCase(context, until, query, lines, name, contrast = false) {
  const file = writeExperiment(name, lines);
  const out = path.join(work, name);
  execFileSync(reference, ["frames", file, until, out, ...(contrast ? ["contrast"] : [])],
               { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  const page = await openPage(context, query, false, contrast);
  await maximum(page);
  await setStopTime(page, until);
  await runBy(page, "#Command1");
  await shot(page, name);
  for (const n of [1, 2]) {
    const want = readPpm(out + "-" + n + ".ppm");
    const dims = await page.evaluate((id) => [document.getElementById(id).width, document.getElementById(id).height], "Picture" + n);
    expect(dims[0] === want.width && dims[1] === want.height,
           `Picture${n} is ${dims[0]} x ${dims[1]}, the window's ${want.width} x ${want.height}`);
    const got = await canvasRgb(page, "Picture" + n);
    let differ = 0, first = -1;
    for (let i = 0; i < got.length; i += 3) {
      if (got[i] !== want.rgb[i] || got[i + 1] !== want.rgb[i + 1] || got[i + 2] !== want.rgb[i + 2]) {
        if (differ++ === 0) first = i / 3;
      }
    }
    if (differ && platformTrigInPictures && lines.length) {
      throw new Skip(`Picture${n}: ${differ} pixels differ (the first at ${first % want.width}, ${Math.floor(first / want.width)}), ` +
                     "where the platform's sin/cos/tan/atan are in play");
    }
    expect(differ === 0, `Picture${n}: ${differ} pixels differ, the first at (${first % want.width}, ${Math.floor(first / want.width)})`);
  }
  await page.close();
}

test("a frame of the animation and of the oscillogram is the window's, pixel for pixel", (context) =>
  framesCase(context, "0,25", "", [], "frames-defaults"));
test("the pictures of a run that tilts the book, every channel ticked, are the window's", (context) =>
  framesCase(context, "0,6", "?mode=wl&Mt=0,01&channels=NlL,NlP,NsL,NsP,FXlk,FXls,FXks,FZlk,Slk,Sls,Sks,Vl,Xl",
             ["mode=wl", "Mt=0,01", "channels=NlL,NlP,NsL,NsP,FXlk,FXls,FXks,FZlk,Slk,Sls,Sks,Vl,Xl"], "frames-tilt"));

test("in the contrast colours, the pictures of a run that tilts the book, every channel ticked, are the window's", (context) =>
  framesCase(context, "0,6", "?mode=wl&Mt=0,01&channels=NlL,NlP,NsL,NsP,FXlk,FXls,FXks,FZlk,Slk,Sls,Sks,Vl,Xl",
             ["mode=wl", "Mt=0,01", "channels=NlL,NlP,NsL,NsP,FXlk,FXls,FXks,FZlk,Slk,Sls,Sks,Vl,Xl"], "frames-contrast", true));

// During a run the page's pictures hold their drawing calls and draw them
// once a screen frame; the test switch orlek2DrawAtOnce draws every call at
// once instead. The same commands on a page of each: after every one, both
// pictures of both pages are the same, pixel for pixel, at the same T.
async function heldAsAtOnce(context, query, commands) {
  const pages = [await openPage(context, query), await openPage(context, query, false, false, "100", pageUrl, true)];
  expect((await pages[0].evaluate(() => Orlek2Page.drawAtOnce())) === false &&
         (await pages[1].evaluate(() => Orlek2Page.drawAtOnce())) === true, "the switch");
  for (const page of pages) await maximum(page);
  for (const [what, command] of commands) {
    for (const page of pages) await command(page);
    const t = await Promise.all(pages.map((page) => page.textContent("#Text10")));
    expect(t[0] === t[1], `${what}: T = ${t[0]} held, ${t[1]} drawn at once`);
    for (const n of [1, 2]) {
      const [held, atOnce] = await Promise.all(pages.map((page) => canvasRgb(page, "Picture" + n)));
      let differ = 0, first = -1;
      for (let i = 0; i < held.length; i += 3) {
        if (held[i] !== atOnce[i] || held[i + 1] !== atOnce[i + 1] || held[i + 2] !== atOnce[i + 2]) {
          if (differ++ === 0) first = i / 3;
        }
      }
      const width = await pages[0].$eval("#Picture" + n, (c) => c.width);
      expect(differ === 0, `${what}: Picture${n}: ${differ} pixels differ, the first at (${first % width}, ${Math.floor(first / width)})`);
    }
  }
  for (const page of pages) {
    // Chromium's advice on reading a canvas often is no error of the page's.
    const errors = page.errors.filter((e) => !e.includes("willReadFrequently"));
    expect(errors.length === 0, errors.join("; "));
    await page.close();
  }
}
// Both pictures' pixels and T as one screen frame of the page shows them.
const frameShown = (page) => page.evaluate(() => {
  const rgb = (id) => {
    const c = document.getElementById(id);
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return s;
  };
  return { t: document.getElementById("Text10").value, pictures: [rgb("Picture1"), rgb("Picture2")] };
});

// The screen frames of a run in real time, as the page shows them while the
// run goes on, against runs drawn at once to each frame's T.
async function framesAsAtOnce(context, query, until) {
  const held = await openPage(context, query);
  await setSpeed(held, "×1");
  await setStopTime(held, until);
  await held.click("#Command1");
  const frames = [];
  for (let i = 0; i < 4; ++i) {
    await held.waitForTimeout(150);
    const frame = await frameShown(held);
    // A busy machine may have let the run end.
    if ((await held.evaluate(() => document.body.dataset.runDepth)) === "0") break;
    frames.push(frame);
  }
  expect(frames.length >= 2, `${frames.length} screen frames during the run`);
  await held.click("#Command2");
  await held.waitForFunction(() => document.body.dataset.runDepth === "0");
  await held.close();
  for (const frame of frames) {
    // A page of its own: a Start draws over what an earlier run left.
    const atOnce = await openPage(context, query, false, false, "100", pageUrl, true);
    await maximum(atOnce);
    // The run ends after the display at which T reaches the stop time:
    // half a display before the frame's T.
    const t = +frame.t.replace(",", ".");
    expect(t > 0 && t < +until.replace(",", "."), "a frame during the run: T = " + frame.t);
    await setStopTime(atOnce, (t - 0.00005).toFixed(6).replace(".", ","));
    await runBy(atOnce, "#Command1");
    const shown = await frameShown(atOnce);
    expect(shown.t === frame.t, `T = ${frame.t} held, ${shown.t} drawn at once`);
    for (const n of [0, 1]) {
      let differ = 0;
      for (let i = 0; i < shown.pictures[n].length; ++i) differ += shown.pictures[n][i] !== frame.pictures[n][i];
      expect(differ === 0, `T = ${frame.t}: Picture${n + 1}: ${differ} bytes differ`);
    }
    await atOnce.close();
  }
}

const runTo = (until, selector = "#Command1") => async (page) => {
  await setStopTime(page, until);
  await runBy(page, selector);
};

// examples/03-tilt-and-drop.orlek2: the book tilts over the sheet's edge and
// drops onto the table.
test("the pictures held during a run are those of every call drawn at once: the book tilts and drops", (context) =>
  heldAsAtOnce(context, "?mode=wl&Xk0=-0,15&Xl0=-0,25&Mw=0,05&channels=NlL,NsL,NsP", [["Start to 0,8", runTo("0,8")]]));

test("the screen frames of a run, its pictures held, are those of every call drawn at once: the book tilts and drops", (context) =>
  framesAsAtOnce(context, "?mode=wl&Xk0=-0,15&Xl0=-0,25&Mw=0,05&channels=NlL,NsL,NsP", "1,5"));
test("the screen frames of a run, its pictures held, are those of every call drawn at once: every channel", (context) =>
  framesAsAtOnce(context, "?Mt=0,01&channels=NlL,NlP,NsL,NsP,FXlk,FXls,FXks,FZlk,Slk,Sls,Sks,Vl,Xl", "2"));

// Every channel, sweeps of 0,175 s: the oscillogram cleared and its grid
// drawn again at each restart; Steps, Continue to a later stop time,
// «Очистить графики», and a Start inside a run, which starts the run anew.
test("the pictures held during a run are those of every call drawn at once: every channel and the commands", (context) =>
  heldAsAtOnce(context, "?Mt=0,01&channels=NlL,NlP,NsL,NsP,FXlk,FXls,FXks,FZlk,Slk,Sls,Sks,Vl,Xl", [
    ["Start to 0,5", runTo("0,5")],
    ["Steps", async (page) => {
      const before = await page.textContent("#Text10");
      await page.click("#Command10");
      await page.waitForFunction((t) => document.getElementById("Text10").value !== t && document.body.dataset.runDepth === "0", before);
    }],
    ["Continue to 0,7", runTo("0,7", "#Command3")],
    ["«Очистить графики»", (page) => page.click("#Command5")],
    ["Continue to 0,9", runTo("0,9", "#Command3")],
    ["Start inside a run, to 0,4", async (page) => {
      await setSpeed(page, "×0,25");
      await setStopTime(page, "0,4");
      await page.click("#Command1");
      await page.waitForFunction(() => document.body.dataset.runDepth === "1");
      await maximum(page);
      await runBy(page, "#Command1");
    }],
    // Mx = 0, which the run reads at every display: Continue ends by an
    // error at its first, and the pictures stand behind the message as the
    // run drew them.
    ["a run's error, its message shown", async (page) => {
      await page.fill("#Text12", "0");
      await page.click("#Command3");
      expect((await messageShown(page)) === "Ошибка решения уравнений", "the message");
    }],
    ["the message dismissed", async (page) => {
      await dismissMessage(page);
      await page.waitForFunction(() => document.body.dataset.runDepth === "0");
    }],
  ]));

test("«Вид → Контрастные цвета» redraws the grids, is remembered, and back", async (context) => {
  const page = await openPage(context);
  const usual = [await canvasRgb(page, "Picture1"), await canvasRgb(page, "Picture2")];
  expect((await page.getAttribute("#ContrastAction", "role")) === "menuitemcheckbox" &&
         (await page.getAttribute("#ContrastAction", "aria-checked")) === "false", "a check item, not ticked");
  await menuItem(page, "ViewMenu", "ContrastAction");
  await page.waitForFunction(() => localStorage.getItem("orlek2.contrast") === "1");
  expect((await page.getAttribute("#ContrastAction", "aria-checked")) === "true", "ticked");
  for (let i = 0; i < 100 && Buffer.compare(await canvasRgb(page, "Picture2"), usual[1]) === 0; ++i) await page.waitForTimeout(20);
  expect(Buffer.compare(await canvasRgb(page, "Picture1"), usual[0]) !== 0 &&
         Buffer.compare(await canvasRgb(page, "Picture2"), usual[1]) !== 0, "both grids in other colours");
  const contrast = [await canvasRgb(page, "Picture1"), await canvasRgb(page, "Picture2")];
  // A page opened again starts in them.
  const again = await openPage(context, "", true);
  expect((await again.getAttribute("#ContrastAction", "aria-checked")) === "true", "remembered");
  expect(Buffer.compare(await canvasRgb(again, "Picture1"), contrast[0]) === 0 &&
         Buffer.compare(await canvasRgb(again, "Picture2"), contrast[1]) === 0, "the pictures as they were left");
  await again.close();
  await menuItem(page, "ViewMenu", "ContrastAction");
  await page.waitForFunction(() => localStorage.getItem("orlek2.contrast") === "0");
  for (let i = 0; i < 100 && Buffer.compare(await canvasRgb(page, "Picture2"), usual[1]) !== 0; ++i) await page.waitForTimeout(20);
  expect(Buffer.compare(await canvasRgb(page, "Picture1"), usual[0]) === 0 &&
         Buffer.compare(await canvasRgb(page, "Picture2"), usual[1]) === 0, "the usual grids again");
  await page.close();
});

// Every named control of the window's form, [name, x, y, width, height], as
// the tables of form/ build it (orlek2-web-reference geometry).
let windowControls = null;
function windowGeometry() {
  if (!windowControls) {
    windowControls = execFileSync(reference, ["geometry"], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } })
      .toString().trim().split("\n").map((line) => line.split(" "));
  }
  return windowControls;
}

test("every control of the form stands where the window has it", async (context) => {
  const window = windowGeometry();
  const page = await openPage(context);
  const places = await page.evaluate((names) => {
    const out = {};
    for (const name of names) {
      const el = document.getElementById(name);
      if (!el) continue;
      // A box or an option button stands in its label or holder.
      const box = el.matches("input[type=checkbox], input[type=radio]") ? el.closest("label, .channel-box") : el;
      out[name] = [box.offsetLeft, box.offsetTop, box.offsetWidth, box.offsetHeight];
    }
    return out;
  }, window.map((w) => w[0]));
  await page.close();
  const wrong = [];
  let compared = 0;
  for (const [name, ...rect] of window) {
    if (!places[name]) {
      wrong.push(name + " missing");
      continue;
    }
    ++compared;
    if (places[name].join(" ") !== rect.join(" ")) wrong.push(`${name}: page ${places[name].join(" ")}, window ${rect.join(" ")}`);
  }
  expect(compared > 100, "controls compared: " + compared);
  expect(wrong.length === 0, wrong.join("; "));
});

// The status region says why after the message, in the window's status-bar words.
const toldLast = (page, words) =>
  page.waitForFunction((w) => document.getElementById("Announcer").textContent.endsWith(w), words, { timeout: 5000 })
    .then(() => true, () => false);

test("a bad input gets «Введите правильно данные» with the field focused, and the reason told", async (context) => {
  const page = await openPage(context);
  await page.fill("#Text13", "0,0x1");  // S0
  await page.click("#Command1");
  expect((await messageShown(page)) === "Введите правильно данные", "the message");
  await shot(page, "bad-input");
  await dismissMessage(page);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "Text13");
  expect(await toldLast(page, "S0: «0,0x1» — не число"), "told: " + (await page.textContent("#Announcer")));
  expect((await page.textContent("#Text10")) === "Text10", "no run began");
  // A formula that divides by zero: the field it divides by.
  await page.fill("#Text13", "0,001");
  await page.fill("#Text20", "0");  // kF
  await page.click("#Command1");
  await messageShown(page);
  await dismissMessage(page);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "Text20");
  expect(await toldLast(page, "kF = 0: деление на ноль при подготовке Yk"), "told: " + (await page.textContent("#Announcer")));
  // The stop time is a field Start depends on.
  await page.fill("#Text20", "6000");
  await setStopTime(page, "скоро");
  await page.click("#Command1");
  expect((await messageShown(page)) === "Введите правильно данные", "the stop time's message");
  await dismissMessage(page);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "StopTimeField");
  expect(await toldLast(page, "Стоп при T, с: «скоро» — не число"), "told: " + (await page.textContent("#Announcer")));
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
});

test("a run error gets «Ошибка решения уравнений», once", async (context) => {
  const page = await openPage(context);
  await maximum(page);
  await page.click("#Command1");
  await page.waitForFunction(() => document.body.dataset.runDepth === "1");
  await page.fill("#Text12", "0");  // Mx: the next frame divides by it
  expect((await messageShown(page)) === "Ошибка решения уравнений", "the message");
  await dismissMessage(page);
  await page.waitForFunction(() => document.body.dataset.runDepth === "0");
  // The status region tells it as the run's end, once.
  await page.waitForFunction(() => /Ошибка решения уравнений, T = \d+,\d{4} с$/.test(document.getElementById("Announcer").textContent));
  await page.waitForTimeout(600);
  const told = await page.textContent("#Announcer");
  expect(told.split("Ошибка решения уравнений").length === 2, "told once: " + told);
  await page.close();
});

test("a Start inside a run nests, and the interrupted run ends at its next display", async (context) => {
  const page = await openPage(context);
  await setSpeed(page, "×0,01");
  const before = await runsDone(page);
  await page.click("#Command1");
  await page.waitForFunction(() => {
    const t = +document.getElementById("Text10").value.replace(",", ".");
    return t >= 0.002;
  }, null, { timeout: 30000 });
  await page.click("#Command1");  // inside the run's yield: a fresh run, nested
  await page.waitForFunction(() => document.body.dataset.runDepth === "2");
  // The nested run started afresh: its displays show T from 0 again.
  await page.waitForFunction(() => +document.getElementById("Text10").value.replace(",", ".") < 0.002);
  await page.waitForTimeout(200);
  await page.click("#Command2");
  await page.waitForFunction((n) => +document.body.dataset.runsDone > n && document.body.dataset.runDepth === "0", before);
  const csv = (await downloaded(page, "FileMenu", "ActionExportCsv")).bytes.toString().trim().split("\n");
  await page.close();
  const t = csv.slice(1).map((row) => +row.split(",")[0]);
  const h = 0.00001;
  // The recording began at the nested Start: its first display after NC0 steps.
  expect(Math.abs(t[0] - 10 * h) < 1e-12, "the nested run's first display at 10 steps: " + t[0]);
  // Stop: the nested run ends after one more step; the interrupted one
  // resumes with its next step and, the stop flag set, ends at its next
  // display, NC0 steps later.
  const n = t.length;
  expect(Math.abs(t[n - 2] - t[n - 3] - h) < 1e-12, "one step before the nested run's last display");
  expect(Math.abs(t[n - 1] - t[n - 2] - 10 * h) < 1e-12, "NC0 steps to the outer run's last display");
});

test("a link with run=1 sets the experiment and runs it", async (context) => {
  const page = await openPage(context, "?mode=wl&Wl=3&until=0,08&run=1");
  await page.waitForFunction(() => +(document.body.dataset.runsDone || 0) >= 1 && document.body.dataset.runDepth === "0",
                             null, { timeout: 60000 });
  expect(await page.isChecked("#Option1"), "«Wl*t» chosen");
  expect((await page.inputValue("#Text7")) === "3", "Wl");
  expect((await page.inputValue("#StopTimeField")) === "0,08", "the stop time");
  const desktop = orlek2Run(["--mode=wl", "Wl=3", "--until=0.08"]).toString().trim().split("\n");
  // The field shows 15 significant digits of the last display's T.
  const lastT = +desktop[desktop.length - 1].split(",")[0];
  expect(+(await page.textContent("#Text10")).replace(",", ".") === +lastT.toPrecision(15), "T of the last display: " + lastT);
  // «Ссылка на эксперимент» gives what is set now.
  await menuItem(page, "FileMenu", "ActionCopyLink");
  const link = await page.inputValue("#LinkField");
  expect(link === pageUrl + "?Wl=3&mode=wl&until=0,08", "the link: " + link);
  await shot(page, "link");
  await page.close();
});

test("a bad value in a link is refused as a bad file is, naming the key, and nothing changes", async (context) => {
  const page = await openPage(context, "?Wl=4&mode=fast&run=1");
  const text = await messageShown(page);
  expect(text === "Эксперимент из ссылки не открыт.\nссылка: «mode» должен быть wl, sin или pm, а не «fast»", text);
  await dismissMessage(page);
  expect((await page.inputValue("#Text7")) === "6", "Wl as it opens");
  expect(await page.isChecked("#Option3"), "«V0+/-dVl» as it opens");
  expect((await runsDone(page)) === 0, "no run");
  await page.close();
  const other = await openPage(context, "?mass=2");
  expect((await messageShown(other)).endsWith("неизвестный ключ «mass»"), "an unknown key");
  await other.close();
});

// orlek2-run's exit status and standard error with these arguments.
function runnerRefusal(args) {
  try {
    execFileSync(runner, args, { maxBuffer: 1 << 30, stdio: ["ignore", "ignore", "pipe"] });
    return { status: 0, stderr: "" };
  } catch (e) {
    return { status: e.status, stderr: e.stderr.toString() };
  }
}

test("a link with run=1 whose run would never end is set, refused with the reason, and not run; Start by hand runs it", async (context) => {
  const notRun = "Эксперимент из ссылки открыт, но расчёт не запущен.\nссылка: ";
  const cases = [
    // The link; the box; orlek2-run's arguments for the same inputs.
    ["?h=0&run=1", "«h=0»: шаг не больше нуля, время не пойдёт вперёд, и расчёт никогда не закончится", ["h=0"]],
    ["?h=-1&run=1", "«h=-1»: шаг не больше нуля, время не пойдёт вперёд, и расчёт никогда не закончится", ["h=-1"]],
    ["?h=0&until=5&run=1", "«h=0»: шаг не больше нуля, время не пойдёт вперёд и не дойдёт до «until=5»",
     ["h=0", "--until=5"]],
    // A stop already reached does not make a step that stands still end.
    ["?h=-0&until=0&run=1", "«h=-0»: шаг не больше нуля, время не пойдёт вперёд и не дойдёт до «until=0»",
     ["h=-0", "--until=0"]],
    ["?until=1e9&run=1", "«h=0,00001» слишком мал для «until=1e9»: расчёт занял бы больше 10⁹ шагов", ["--until=1e9"]],
    ["?h=1e-300&until=1&run=1", "«h=1e-300» слишком мал для «until=1»: расчёт занял бы больше 10⁹ шагов",
     ["h=1e-300", "--until=1"]],
    ["?h=0,001&until=1e308&run=1", "«h=0,001» слишком мал для «until=1e308»: расчёт занял бы больше 10⁹ шагов",
     ["h=0,001", "--until=1e308"]],
    // A few steps beyond 10^9 are too many.
    ["?h=0,00001&until=10000,5&run=1", "«h=0,00001» слишком мал для «until=10000,5»: расчёт занял бы больше 10⁹ шагов",
     ["h=0,00001", "--until=10000,5"]],
  ];
  for (const [query, reason, args] of cases) {
    // The runner refuses the same inputs for the same cause.
    const desktop = runnerRefusal(args);
    const cause = reason.includes("слишком мал") ? "is too small for" : "is not positive";
    expect(desktop.status === 2 && desktop.stderr.includes(cause), "orlek2-run " + args.join(" ") + ": " + desktop.stderr);
    const page = await openPage(context, query);
    const text = await messageShown(page);
    expect(text === notRun + reason, query + ": " + text);
    await dismissMessage(page);
    await page.waitForTimeout(300);
    expect((await runsDone(page)) === 0 && (await page.evaluate(() => document.body.dataset.runDepth || "0")) === "0",
           query + ": no run");
    expect((await page.textContent("#Text10")) === "Text10", query + ": T shows no run");
    expect((await focusedId(page)) === "Text18", query + ": h focused");
    // The experiment is set as the link gave it.
    const h = /[?&]h=([^&]*)/.exec(query);
    expect((await page.inputValue("#Text18")) === (h ? decodeURIComponent(h[1]) : "0,00001"), query + ": h set");
    const until = /[?&]until=([^&]*)/.exec(query);
    expect((await page.inputValue("#StopTimeField")) === (until ? until[1] : ""), query + ": the stop time set");
    if (query === "?h=0&run=1") {
      // Start by hand runs it as the window's does: t stands at 0 until Stop.
      await page.click("#Command1");
      await page.waitForFunction(() => document.body.dataset.runDepth === "1");
      await page.waitForTimeout(500);
      expect(!(await page.isVisible("#MessageBox[open]")), "no box for Start by hand");
      expect(+(await page.textContent("#Text10")).replace(",", ".") === 0, "t stands at 0");
      await page.click("#Command2");
      await page.waitForFunction(() => document.body.dataset.runDepth === "0" && +document.body.dataset.runsDone === 1);
    }
    expect(page.errors.length === 0, query + ": " + page.errors.join("; "));
    await page.close();
  }
  // Without run=1 the link only sets the experiment; inputs Start refuses are
  // refused by Start, as orlek2-run refuses them before it looks at h.
  const quiet = await openPage(context, "?h=0&run=0");
  await quiet.waitForTimeout(300);
  expect(!(await quiet.isVisible("#MessageBox[open]")) && (await quiet.inputValue("#Text18")) === "0", "run=0: set, no box");
  await quiet.close();
  expect(runnerRefusal(["mk=abc", "h=0"]).stderr.includes("mk=\"abc\" is not a number"), "orlek2-run refuses mk=abc first");
  const bad = await openPage(context, "?mk=abc&h=0&run=1");
  expect((await messageShown(bad)) === "Введите правильно данные", "Start's refusal first");
  await dismissMessage(bad);
  await bad.waitForFunction(() => document.activeElement && document.activeElement.id === "Text1");
  await bad.close();

  // In English, the box in English.
  const first = await openPage(context);
  await first.selectOption("#LanguageBox", "en");
  await first.close();
  const english = await openPage(context, "?until=1e9&run=1", true);
  const text = await messageShown(english);
  expect(text === "The experiment of the link is open, but its run was not started.\nlink: " +
                  "\"h=0,00001\" is too small for \"until=1e9\": the run would take more than 10⁹ steps", text);
  await english.close();
});

test("a link's problems name its keys, never a line or a file", async (context) => {
  const long = (n) => "1".repeat(n);
  const cases = [
    ["?mk=1&Lk=0,2&mk=2", "ключ «mk» повторяется в ссылке"],
    ["?run=1&run=1", "ключ «run» повторяется в ссылке"],
    ["?run=yes", "«run» должен быть 0 или 1, а не «yes»"],
    ["?mass=2", "неизвестный ключ «mass»"],
    // A key a file would read as a comment line is no key of a link.
    ["?%23mk=1", "неизвестный ключ «#mk»"],
    ["?=5", "неизвестный ключ «»"],
    ["?m%0Ak=1", "неизвестный ключ «m\\x0ak»"],
    ["?mk=1%0A2", "в тексте ключа «mk» есть управляющий знак"],
    ["?title=a%09b", "в тексте ключа «title» есть управляющий знак"],
    ["?mk=" + long(40000), "текст ключа «mk» слишком длинный: 40000 знаков, а бывает не больше 32767"],
    ["?mk=" + long(30000) + "&Lk=" + long(30001) + "&Bk=" + long(10000), "ссылка слишком длинная; длиннее всех в ней текст ключа «Lk»"],
    ["?task=x", "ключа «task» в ссылке не бывает: ссылка не передаёт задание"],
    ["?title.x1=a", "в ключе «title.x1» после точки должен быть код языка (en, ru, pt_BR), а не «x1»"],
    ["?sleep-s0=2", "«sleep-s0» должен быть 0 или 1, а не «2»"],
    ["?channels=NlL,NlL", "канал «NlL» указан дважды"],
    ["?until=soon", "«until» должен быть числом, а не «soon»"],
  ];
  for (const [query, problem] of cases) {
    const page = await openPage(context, query);
    const text = await messageShown(page);
    expect(text === "Эксперимент из ссылки не открыт.\nссылка: " + problem, query.slice(0, 60) + ": " + text.slice(0, 200));
    expect(!/строк|файл|КиБ/.test(text), "no line, file or size: " + text);
    await dismissMessage(page);
    expect((await page.inputValue("#Text1")) === "1" && (await runsDone(page)) === 0, query.slice(0, 60) + ": nothing taken");
    await page.close();
  }
});

// Links made to do harm: markup, script and odd bytes in the keys and
// values. Each is refused or taken as plain text; nothing of it runs, and a
// box shows it as text.
test("hostile links are refused or taken as text; no script of theirs runs", async (context) => {
  const payload = "<img src=x onerror=window.pwned=1><script>window.pwned=1</script>";
  const e = encodeURIComponent;
  const links = [
    `?${e(payload)}=1`,
    `?mk=${e(payload)}&run=1`,
    `?title=${e(payload)}`,
    `?title=${e(payload)}&mk=x&run=1`,
    `?mode=${e(payload)}`,
    `?channels=${e(payload)}`,
    `?until=${e(payload)}&run=1`,
    `?run=${e(payload)}`,
    `?h=${e("0" + payload)}&run=1`,
    `?mk=javascript:window.pwned=1`,
    `?${e("\"'><svg onload=window.pwned=1>")}=${e("</dialog><script>window.pwned=1</script>")}`,
    "?mk=%00&run=1",
    "?mk=%FF%FE&run=1",
    "?%ZZ=1",
    "?mk=1%E2%80%AEevil",
    "?__proto__=1",
    "?constructor=1&toString=2",
    "?" + Array.from({ length: 2000 }, (_, i) => "k" + i + "=" + i).join("&"),
    "?mk=" + "%" + "E2%80%8B".repeat(20000),
    `?h=0&until=${e(payload)}&run=1`,
  ];
  for (const query of links) {
    const page = await openPage(context, query);
    await page.waitForTimeout(200);
    if (await page.isVisible("#MessageBox[open]")) {
      const markup = await page.evaluate(() => document.getElementById("MessageText").children.length);
      expect(markup === 0, query.slice(0, 60) + ": the box holds text only");
      await dismissMessage(page);
    }
    await page.waitForTimeout(200);
    while (await page.isVisible("#MessageBox[open]")) await dismissMessage(page);
    const stop = async () => {
      if ((await page.evaluate(() => document.body.dataset.runDepth || "0")) !== "0") await page.click("#Command2");
    };
    await stop();
    expect((await page.evaluate(() => window.pwned)) === undefined, query.slice(0, 60) + ": no script ran");
    expect((await page.evaluate(() => document.querySelectorAll("script:not([src]), img[src='x'], svg[onload]").length)) === 0,
           query.slice(0, 60) + ": no markup of the link in the page");
    expect(page.errors.length === 0, query.slice(0, 60) + ": " + page.errors.join("; "));
    await page.close();
  }
});

test("a file saved and opened again, by the chooser and by a drop; a bad file refused", async (context) => {
  const page = await openPage(context);
  await page.fill("#Text1", "2,5");
  await page.check("#Option2");
  await page.check("#Check13");
  const saved = await downloaded(page, "FileMenu", "ActionSaveExperiment");
  expect(saved.name === "orlek2.orlek2", saved.name);
  const text = saved.bytes.toString();
  expect(text.includes("\nmk=2,5\n") && text.includes("\nmode=sin\n") && text.includes("\nsleep-s0=1\n"), text);
  await page.close();

  const file = path.join(work, "again.orlek2");
  fs.writeFileSync(file, saved.bytes);
  const again = await openPage(context, "", true);
  await again.setInputFiles("#FileChooser", file);
  await again.waitForFunction(() => document.getElementById("Text1").value === "2,5");
  expect(await again.isChecked("#Option2") && await again.isChecked("#Check13"), "the law and SleepS0");
  // A drop of a bad file: the message names its line.
  await again.evaluate(() => {
    const t = new DataTransfer();
    t.items.add(new File(["orlek2-experiment=1\nmk=1\nmass=3\n"], "bad.orlek2"));
    window.dispatchEvent(new DragEvent("drop", { dataTransfer: t, bubbles: true, cancelable: true }));
  });
  const message = await messageShown(again);
  expect(message === "Эксперимент не открыт.\nbad.orlek2, строка 3: неизвестное имя «mass»", message);
  await dismissMessage(again);
  expect((await again.inputValue("#Text1")) === "2,5", "nothing of the bad file taken");
  await again.close();
});

test("the speed is saved with the experiment and set again when it opens; a file without one leaves it; a link carries it", async (context) => {
  const page = await openPage(context);
  await setSpeed(page, "×0,1");
  const saved = await downloaded(page, "FileMenu", "ActionSaveExperiment");
  expect(saved.bytes.toString().endsWith("\nchannels=NlL,NsP,FXlk,Xl\nspeed=0,1\n"), saved.bytes.toString());
  await menuItem(page, "FileMenu", "ActionCopyLink");
  expect((await page.inputValue("#LinkField")) === pageUrl + "?speed=0,1", await page.inputValue("#LinkField"));
  await page.close();

  const file = path.join(work, "slow.orlek2");
  fs.writeFileSync(file, saved.bytes);
  const again = await openPage(context, "", true);
  expect((await again.inputValue("#SpeedBox")) === "3", "the page opens at ×1");
  await again.setInputFiles("#FileChooser", file);
  await again.waitForFunction(() => document.getElementById("SpeedBox").value === "1");
  // A file of before: the speed stays as chosen.
  await again.setInputFiles("#FileChooser", writeExperiment("old", ["mk=3"]));
  await again.waitForFunction(() => document.getElementById("Text1").value === "3");
  expect((await again.inputValue("#SpeedBox")) === "1", "a file without a speed leaves it");
  // One the window does not offer: refused as a bad file is.
  await again.setInputFiles("#FileChooser", writeExperiment("bad-speed", ["mk=4", "speed=2"]));
  const message = await messageShown(again);
  expect(message === "Эксперимент не открыт.\nbad-speed.orlek2, строка 3: «speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не «2»",
         message);
  await dismissMessage(again);
  expect((await again.inputValue("#Text1")) === "3" && (await again.inputValue("#SpeedBox")) === "1", "nothing taken");
  await again.close();

  const linked = await openPage(context, "?speed=max&mk=2");
  await linked.waitForFunction(() => document.getElementById("Text1").value === "2");
  expect((await linked.inputValue("#SpeedBox")) === "5", "a link's speed");
  await linked.close();
});

test("a dropped folder, a file that cannot be read and a dropped text each get a message", async (context) => {
  const page = await openPage(context);
  await page.fill("#Text1", "2,5");
  // A file gone from the disk after it was chosen.
  const gone = path.join(work, "gone.orlek2");
  fs.writeFileSync(gone, "orlek2-experiment=1\nmk=3\n");
  await page.evaluate(() => {
    const input = document.createElement("input");
    input.type = "file";
    input.id = "SpareChooser";
    input.hidden = true;
    document.body.appendChild(input);
  });
  await page.setInputFiles("#SpareChooser", gone);
  fs.unlinkSync(gone);
  await page.evaluate(() => {
    const t = new DataTransfer();
    t.items.add(document.getElementById("SpareChooser").files[0]);
    window.dispatchEvent(new DragEvent("drop", { dataTransfer: t, bubbles: true, cancelable: true }));
  });
  let text = await messageShown(page);
  expect(text.startsWith("Эксперимент не открыт.\ngone.orlek2: не удаётся прочитать файл: ") && text.length > 60, text);
  await dismissMessageFully(page);
  // A text dragged from elsewhere.
  await page.evaluate(() => {
    const t = new DataTransfer();
    t.setData("text/plain", "mk=3");
    window.dispatchEvent(new DragEvent("drop", { dataTransfer: t, bubbles: true, cancelable: true }));
  });
  text = await messageShown(page);
  expect(text === "Эксперимент не открыт.\nна страницу перенесён не файл", text);
  await dismissMessageFully(page);
  // A folder from the disk, dropped as the browser's drag and drop gives it.
  const folder = path.join(work, "a-folder");
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, "inside.orlek2"), "orlek2-experiment=1\nmk=3\n");
  const cdp = await page.context().newCDPSession(page);
  const data = { items: [], files: [folder], dragOperationsMask: 1 };
  for (const type of ["dragEnter", "dragOver", "drop"]) {
    await cdp.send("Input.dispatchDragEvent", { type, x: 400, y: 300, data });
  }
  await cdp.detach();
  text = await messageShown(page);
  expect(text === "Эксперимент не открыт.\na-folder: это папка, а не файл", text);
  await dismissMessageFully(page);
  expect((await page.inputValue("#Text1")) === "2,5", "nothing changed");
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
});

test("the examples open from the menu", async (context) => {
  const page = await openPage(context);
  const titles = await page.evaluate(() => [...document.querySelectorAll("#ExamplesMenu button")].map((b) => b.textContent));
  const files = fs.readdirSync(path.join(sourceDir, "examples")).filter((f) => f.endsWith(".orlek2"));
  expect(titles.length === files.length && titles.every((t) => t.length > 0), "one item per example: " + titles);
  await page.click("#FileMenuTitle");
  await page.hover("#ExamplesMenu >> xpath=..");
  await page.click("#Example2");
  const want = fs.readFileSync(path.join(sourceDir, "examples", files.sort()[1]), "utf8");
  const mode = /^mode=(\w+)/m.exec(want);
  if (mode) expect(await page.isChecked("#Option" + { wl: 1, sin: 2, pm: 3 }[mode[1]]), "the example's law");
  await page.close();
});

test("an example opened and saved keeps its title and task: the window's save of it, byte for byte", async (context) => {
  const name = "01-carried.orlek2";
  const source = path.join(sourceDir, "examples", name);
  // The window's save, with settings of its own (it lists the file among the recent ones).
  const want = path.join(work, "window-" + name);
  execFileSync(reference, ["save", source, want],
               { env: { ...process.env, QT_QPA_PLATFORM: "offscreen", XDG_CONFIG_HOME: path.join(work, "config") } });
  const windowSave = fs.readFileSync(want);
  expect(/^title=/m.test(windowSave.toString()) && /^task\.en:$/m.test(windowSave.toString()),
         "the window's save holds the title and the task");
  const page = await openPage(context);
  const files = fs.readdirSync(path.join(sourceDir, "examples")).filter((f) => f.endsWith(".orlek2")).sort();
  await page.click("#FileMenuTitle");
  await page.hover("#ExamplesMenu >> xpath=..");
  await page.click("#Example" + (files.indexOf(name) + 1));
  await page.waitForFunction(() => document.getElementById("Option1").checked);
  const fromMenu = await downloaded(page, "FileMenu", "ActionSaveExperiment");
  expect(fromMenu.name === name, "the download keeps the example's name: " + fromMenu.name);
  expect(fromMenu.bytes.equals(windowSave), "from the examples menu: " + fromMenu.bytes.length + " bytes, the window's " +
         windowSave.length + "\n" + fromMenu.bytes.toString());
  await page.close();
  // By the file chooser, and saved again after an edit undone: the same bytes.
  const again = await openPage(context);
  await again.setInputFiles("#FileChooser", source);
  await again.waitForFunction(() => document.getElementById("Text7").value === "1");
  await again.fill("#Text1", "2");
  await again.fill("#Text1", "1");
  const chosen = await downloaded(again, "FileMenu", "ActionSaveExperiment");
  expect(chosen.bytes.equals(windowSave), "by the chooser: " + chosen.bytes.length + " bytes");
  await again.close();
});

// The panel «Задание» as the program shows it now.
const taskShown = (page) => page.evaluate(() => ({
  hidden: document.getElementById("TaskPanel").hidden,
  title: document.getElementById("TaskTitle").hidden ? "" : document.getElementById("TaskTitle").textContent,
  task: document.getElementById("TaskText").value,
  editing: document.getElementById("TaskEdit").getAttribute("aria-pressed") === "true",
}));
const fileLines = (bytes, key) => {
  const text = bytes.toString();
  const title = (text.match(new RegExp("^" + key.replace(".", "\\.") + "=(.*)$", "m")) || [])[1];
  return title;
};

test("«Задание»: an example's title and task shown in the language in use; «Править» edits, the save holds the edit; " +
     "Ctrl+T hides and shows it, remembered", async (context) => {
  const name = "01-carried.orlek2";
  const source = fs.readFileSync(path.join(sourceDir, "examples", name), "utf8");
  const block = (key) => source.split("\n" + key + ":\n")[1].split("\nend-task")[0];
  const page = await openPage(context);
  let shown = await taskShown(page);
  expect(!shown.hidden && shown.title === "" && shown.task === "", "shown at first, empty: " + JSON.stringify(shown));
  const files = fs.readdirSync(path.join(sourceDir, "examples")).filter((f) => f.endsWith(".orlek2")).sort();
  await page.click("#FileMenuTitle");
  await page.hover("#ExamplesMenu >> xpath=..");
  await page.click("#Example" + (files.indexOf(name) + 1));
  await page.waitForFunction(() => document.getElementById("TaskText").value !== "");
  shown = await taskShown(page);
  expect(shown.title === "Книга едет вместе с листом, не проскальзывая", "the title: " + shown.title);
  expect(shown.task === block("task"), "the task: " + shown.task);
  await page.selectOption("#LanguageBox", "en");
  await page.waitForFunction(() => document.getElementById("TaskTitle").textContent.startsWith("The book"));
  shown = await taskShown(page);
  expect(shown.task === block("task.en"), "the English task: " + shown.task);
  expect((await page.textContent("#TaskEdit")) === "Edit" && (await page.textContent("#TaskPanelTitle")) === "Task",
         "the panel's words in English: " + (await page.textContent("#TaskEdit")));
  // «Править»: the texts shown are edited; another language chosen beside it.
  await page.click("#TaskEdit");
  await page.waitForSelector("#TaskTitleEdit:not([hidden])");
  expect((await page.inputValue("#TaskLanguage")) === "en", "the edit's language: " + (await page.inputValue("#TaskLanguage")));
  await page.fill("#TaskTitleEdit", "Riding along");
  await page.fill("#TaskText", "Watch VXk.\nThen Vl.");
  await page.selectOption("#TaskLanguage", "");
  await page.waitForFunction(() => document.getElementById("TaskTitleEdit").value.startsWith("Книга"));
  await page.fill("#TaskTitleEdit", "Книга на листе");
  await page.click("#TaskEdit");
  await page.waitForSelector("#TaskTitleEdit[hidden]", { state: "attached" });
  shown = await taskShown(page);
  expect(shown.title === "Riding along" && shown.task === "Watch VXk.\nThen Vl." && !shown.editing,
         "the edit shown: " + JSON.stringify(shown));
  const saved = await downloaded(page, "FileMenu", "ActionSaveExperiment");
  expect(fileLines(saved.bytes, "title") === "Книга на листе" && fileLines(saved.bytes, "title.en") === "Riding along",
         "the save holds both titles:\n" + saved.bytes.toString());
  expect(saved.bytes.toString().includes("\ntask.en:\nWatch VXk.\nThen Vl.\nend-task"), "the save holds the task");
  await page.selectOption("#LanguageBox", "ru");
  await page.waitForFunction(() => document.getElementById("TaskTitle").textContent === "Книга на листе");
  // The save opens again with the edit.
  const file = path.join(work, "edited.orlek2");
  fs.writeFileSync(file, saved.bytes);
  const again = await openPage(context, "", true);
  await again.setInputFiles("#FileChooser", file);
  await again.waitForFunction(() => document.getElementById("TaskTitle").textContent === "Книга на листе");
  // Ctrl+T and «Вид → Задание» hide and show it; the choice is remembered.
  await again.click("#Text12");
  await again.keyboard.press("Control+t");
  expect((await taskShown(again)).hidden, "Ctrl+T hides the panel");
  await again.close();
  const third = await openPage(context, "", true);
  expect(await third.waitForFunction(() => document.getElementById("TaskPanel").hidden, null, { timeout: 5000 })
    .then(() => true, () => false), "hidden is remembered");
  expect((await third.getAttribute("#TaskPanelAction", "aria-checked")) === "false", "the item unticked");
  await menuItem(third, "ViewMenu", "TaskPanelAction");
  expect(!(await taskShown(third)).hidden, "«Вид → Задание» shows it");
  expect(page.errors.length === 0 && third.errors.length === 0, page.errors.concat(third.errors).join("; "));
  await third.close();
  await page.close();
});

// The status line as the page shows it.
const statusLine = (page) => page.evaluate(() =>
  ["StatusNotice", "StatusState", "StatusTime", "StatusFile"].map((id) => document.getElementById(id).textContent));

test("the status line: the state, T and the file, a refusal's reason; kfD = 0,5 > kfP gets the orange frame and " +
     "«Неправдоподобно», in both languages", async (context) => {
  const page = await openPage(context);
  let [notice, state, time, file] = await statusLine(page);
  expect(notice === "" && state === "Остановлено" && time === "T = 0,0000 с" && file === "без файла",
         "at first: " + [notice, state, time, file].join(" | "));
  await maximum(page);
  await setStopTime(page, "0,25");
  await runBy(page, "#Command1");
  await page.waitForFunction(() => document.getElementById("StatusState").textContent.startsWith("Достигнуто"));
  [notice, state, time, file] = await statusLine(page);
  expect(state === "Достигнуто T = 0,25 с", "the state: " + state);
  expect(/^T = 0,2[5-9]\d\d с$/.test(time), "T: " + time);
  // A refusal: why, under the form.
  await page.fill("#Text13", "0,0x1");  // S0
  await page.click("#Command1");
  await messageShown(page);
  await dismissMessage(page);
  await page.waitForFunction(() => document.getElementById("StatusNotice").textContent === "S0: «0,0x1» — не число");
  // An implausible input: the orange frame of 2 px and the words, and the run goes on.
  await page.fill("#Text13", "0,001");
  const kfD = await page.evaluate(() => document.querySelector("input[data-name=kfD]").id);
  const kfP = await page.evaluate(() => document.querySelector("input[data-name=kfP]").id);
  await page.fill("#" + kfD, "0,5");
  await runBy(page, "#Command1");
  const frame = await page.evaluate((id) => {
    const s = getComputedStyle(document.getElementById(id));
    return [s.borderTopColor, s.borderTopWidth, s.boxShadow];
  }, kfD);
  expect(frame[0] === "rgb(255, 140, 0)" && frame[1] === "1px" && frame[2].includes("rgb(255, 140, 0)") &&
         frame[2].includes("1px"), "the orange frame: " + frame.join(" | "));
  const plain = await page.evaluate((id) => getComputedStyle(document.getElementById(id)).borderTopColor, kfP);
  expect(plain !== "rgb(255, 140, 0)", "kfP unframed");
  [notice] = await statusLine(page);
  const kfPText = await page.inputValue("#" + kfP);
  expect(notice === "Неправдоподобно: kfD = 0,5 (должно быть ≤ kfP = " + kfPText + ")", "the warning: " + notice);
  await page.selectOption("#LanguageBox", "en");
  await page.waitForFunction(() => document.getElementById("StatusTime").textContent.endsWith(" s"));
  [notice, state, time, file] = await statusLine(page);
  expect(notice.startsWith("Implausible: kfD = 0,5") && state.startsWith("Reached T = 0,25") && file === "no file",
         "in English: " + [notice, state, time, file].join(" | "));
  await page.selectOption("#LanguageBox", "ru");
  // Taken back: the frame goes at the next Start.
  await page.fill("#" + kfD, "0,3");
  await runBy(page, "#Command1");
  expect((await page.evaluate((id) => document.getElementById(id).classList.contains("implausible"), kfD)) === false,
         "the frame gone");
  // A file opened names it.
  await page.setInputFiles("#FileChooser", path.join(sourceDir, "examples", "01-carried.orlek2"));
  await page.waitForFunction(() => document.getElementById("StatusFile").textContent === "01-carried.orlek2");
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
});

test("the CSV export with the units line and the inputs: orlek2-run's --header=units and inputs, byte for byte; remembered", async (context) => {
  const page = await openPage(context);
  await maximum(page);
  await setStopTime(page, "0,2");
  await runBy(page, "#Command1");
  const plain = await downloaded(page, "FileMenu", "ActionExportCsv");
  expectSameCsv(plain.bytes, orlek2Run(["--until=0.2"]), "pm");
  await menuItem(page, "FileMenu", "ActionUnitsLine");
  expect((await page.getAttribute("#ActionUnitsLine", "aria-checked")) === "true", "ticked");
  const units = await downloaded(page, "FileMenu", "ActionExportCsv");
  expectSameCsv(units.bytes, orlek2Run(["--until=0.2", "--header=units"]), "pm");
  expect(units.bytes.toString().split("\n")[1] !== plain.bytes.toString().split("\n")[1], "a second header line");
  // A page opened while this one is (the browser keeps a file page's storage as long as one is open).
  const again = await openPage(context, "", true);
  // Another renderer: the choice comes by the browser's storage, at once or a moment later.
  expect(await again.waitForFunction(() => document.getElementById("ActionUnitsLine").getAttribute("aria-checked") === "true",
                                     null, { timeout: 5000 }).then(() => true, () => false), "remembered");
  await menuItem(again, "FileMenu", "ActionUnitsLine");
  expect((await again.evaluate(() => localStorage.getItem("orlek2.unitsLine"))) === "0", "and unticked");
  await again.close();
  // The inputs of the run as comment lines before the header: --header=inputs.
  await menuItem(page, "FileMenu", "ActionInputLines");
  expect((await page.getAttribute("#ActionInputLines", "aria-checked")) === "true", "the inputs ticked");
  await page.fill("#Text1", "2");  // after the run: not what the data are of
  expect((await page.getAttribute("#ActionUnitsLine", "aria-checked")) === "false", "the units unticked by the other page");
  const inputs = await downloaded(page, "FileMenu", "ActionExportCsv");
  expectSameCsv(inputs.bytes, orlek2Run(["--until=0.2", "--header=inputs"]), "pm");
  expect(inputs.bytes.toString().startsWith("# mk=1\n# Lk=0,2\n"), inputs.bytes.toString().slice(0, 40));
  await menuItem(page, "FileMenu", "ActionUnitsLine");
  const both = await downloaded(page, "FileMenu", "ActionExportCsv");
  expectSameCsv(both.bytes, orlek2Run(["--until=0.2", "--header=inputs,units"]), "pm");
  await menuItem(page, "FileMenu", "ActionUnitsLine");
  await menuItem(page, "FileMenu", "ActionInputLines");
  expect((await page.evaluate(() => localStorage.getItem("orlek2.inputLines"))) === "0", "the inputs unticked");
  await page.close();
});

test("English from the translations, and back", async (context) => {
  const page = await openPage(context);
  await page.selectOption("#LanguageBox", "en");
  expect((await page.textContent("#Command1")) === "Start", "Start: " + (await page.textContent("#Command1")));
  expect((await page.textContent("#Label15")).startsWith("V0"), "V0's label");
  await page.keyboard.press("F1");
  await page.waitForSelector("#Form2[open]");
  const help = await page.inputValue("#AboutText");
  expect(help.startsWith("          ") && !/[а-яА-Я]{4}/.test(help.slice(0, 200)), "the help text in English");
  await shot(page, "english-about");
  await page.click("#AboutClose");
  await page.click("#Text12");  // away from the stop time: Esc is Stop here
  await page.fill("#Text13", "x");
  await page.click("#Command1");
  expect((await messageShown(page)) === "Please enter valid data", "the message in English");
  await dismissMessage(page);
  await page.close();
  const again = await openPage(context, "", true);
  // The remembered language is applied as the page starts: give it the moment it takes.
  await again.waitForFunction(() => document.querySelector("#Command1").textContent === "Start", null,
                              { timeout: 10000 }).catch(() => {});
  expect((await again.textContent("#Command1")) === "Start", "the language is remembered: " +
         (await again.textContent("#Command1")));
  await again.selectOption("#LanguageBox", "ru");
  expect((await again.textContent("#Command1")) === "Начать", "and back");
  await again.close();
});

test("About shows the window's help text, in both languages", async (context) => {
  const page = await openPage(context);
  for (const language of ["ru", "en"]) {
    const want = execFileSync(reference, ["help", language], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } }).toString();
    await page.selectOption("#LanguageBox", language);
    await page.click("#Command6");
    await page.waitForSelector("#Form2[open]");
    // A text box gives its text with LF line ends; the window's has CR LF.
    const shown = await page.inputValue("#AboutText");
    expect(shown === want.replace(/\r\n/g, "\n"), language + ": the help text differs from the window's");
    expect((await page.evaluate(() => document.getElementById("AboutText").scrollTop)) === 0, "from its beginning");
    await page.click("#AboutClose");
  }
  await page.close();
});

test("a paced run never gets ahead of the wall clock", async (context) => {
  const page = await openPage(context);
  await setSpeed(page, "×0,1");
  await setStopTime(page, "0,03");
  const wall = await page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    document.getElementById("Command1").click();
    const poll = () => {
      if (document.body.dataset.runDepth === "0" && +(document.body.dataset.runsDone || 0) > 0) resolve((performance.now() - start) / 1000);
      else setTimeout(poll, 5);
    };
    setTimeout(poll, 0);
  }));
  await page.close();
  // At ×0,1 the run from its first display (T = 0,0001, where the pace takes
  // its reference) to T = 0,03 takes at least ten times as long on the wall.
  expect(wall >= (0.03 - 0.0001) / 0.1, "the run took only " + wall + " s");
});

test("the keys F5, Esc, F6 and F10 run, stop, continue and step", async (context) => {
  const page = await openPage(context);
  await setSpeed(page, "×0,1");
  await page.keyboard.press("F5");
  await page.waitForFunction(() => document.body.dataset.runDepth === "1");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.body.dataset.runDepth === "0");
  const stopped = await page.textContent("#Text10");
  await page.keyboard.press("F10");  // NC0 steps and one display
  await page.waitForFunction((t) => document.getElementById("Text10").value !== t && document.body.dataset.runDepth === "0", stopped);
  const stepped = +(await page.textContent("#Text10")).replace(",", ".");
  expect(Math.abs(stepped - +stopped.replace(",", ".") - 10 * 0.00001) < 1e-12, "F10 made NC0 steps: " + stopped + " -> " + stepped);
  await page.keyboard.press("F6");
  await page.waitForFunction(() => document.body.dataset.runDepth === "1");
  await page.click("#Command2");
  await page.waitForFunction(() => document.body.dataset.runDepth === "0");
  await shot(page, "keys");
  await page.close();
});

test("PNG pictures, the friction loop's panel, Exit", async (context) => {
  const page = await openPage(context);
  await maximum(page);
  await setStopTime(page, "0,3");
  await page.keyboard.press("Control+l");
  await runBy(page, "#Command1");
  await shot(page, "loop");
  const names = [];
  const pictures = [];
  page.on("download", (d) => pictures.push(d));
  await menuItem(page, "FileMenu", "ActionSavePictures");
  for (let i = 0; i < 100 && pictures.length < 2; ++i) await page.waitForTimeout(50);
  for (const d of pictures) {
    const file = path.join(work, d.suggestedFilename());
    await d.saveAs(file);
    const bytes = fs.readFileSync(file);
    expect(bytes.subarray(1, 4).toString() === "PNG", d.suggestedFilename() + " is a PNG");
    names.push(d.suggestedFilename());
  }
  expect(names.sort().join(" ") === "orlek2-animation.png orlek2-oscillogram.png", names.join(" "));
  await page.click("#Command4");
  await page.waitForSelector("#Closed:not([hidden])");
  await page.$eval("#Command1", (b) => b.click());  // under the notice
  await page.waitForTimeout(100);
  expect((await runsDone(page)) === 1, "no command after Exit");
  await page.close();
});

// ---------------------------------------------------------------------------
// The graphs' panel and the friction loop's own choices.

// A download a button of the page makes.
async function downloadedBy(page, selector) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click(selector)]);
  const file = path.join(work, "dl-" + Date.now() + "-" + download.suggestedFilename());
  await download.saveAs(file);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
}

// An SVG's text parsed by the browser: the names of its elements and its
// texts, or an error when it is not well-formed.
async function parsedSvg(page, text) {
  return page.evaluate((t) => {
    const doc = new DOMParser().parseFromString(t, "image/svg+xml");
    if (doc.getElementsByTagName("parsererror").length || doc.documentElement.localName !== "svg") return { error: t.slice(0, 200) };
    return { elements: [...new Set([...doc.querySelectorAll("*")].map((e) => e.localName))],
             texts: [...doc.querySelectorAll("text")].map((e) => e.textContent) };
  }, text);
}

// A canvas's picture as a PNG's data URL.
const canvasPicture = (page, id) => page.$eval("#" + id, (c) => c.toDataURL());

const graphAxes = (page) => page.$eval("#GraphCanvas", (c) => ({ t: (c.dataset.t || "").split(" ").map(Number),
                                                                   following: c.dataset.following, previous: c.dataset.previous }));

// The point of the plot at a fraction of the canvas, in the page's pixels.
async function canvasPoint(page, fx, fy) {
  const r = await page.$eval("#GraphCanvas", (c) => { c.scrollIntoView({ block: "center" }); const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  return [r[0] + r[2] * fx, r[1] + r[3] * fy];
}

test("the graphs: Ctrl+G, the ticked quantities with their units, the readout is the CSV's row", async (context) => {
  const page = await openPage(context);
  await page.evaluate(() => localStorage.removeItem("orlek2.graphQuantities"));
  await maximum(page);
  await setStopTime(page, "0,3");
  await page.keyboard.press("Control+g");
  await page.waitForSelector("#GraphPanel:not([hidden])");
  // The window's first ticks, each with its unit.
  const ticked = await page.$$eval("#GraphList label", (ls) => ls.filter((l) => l.querySelector("input").checked).map((l) => l.textContent));
  expect(ticked.join("; ") === "Xk, м; VXk, м/с; FXlk, Н", "ticked: " + ticked.join("; "));
  await page.check("#GraphList input[data-name='NsL+NsP']");
  await runBy(page, "#Command1");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.t);
  await page.click("#GraphFit");  // the whole run across: the middle is within it
  await shot(page, "graphs");
  const [x, y] = await canvasPoint(page, 0.5, 0.2);
  await page.mouse.move(x, y);
  await page.waitForFunction(() => /^t = /.test(document.getElementById("GraphReadout").textContent));
  const lines = (await page.textContent("#GraphReadout")).split("\n");
  const number = (text) => +text.replace(",", ".").replace("−", "-");
  const read = {};
  for (const line of lines) {
    const m = /^(\S+) = (\S+) (\S+)$/.exec(line);
    expect(m, "a readout line: " + line);
    read[m[1]] = { value: number(m[2]), unit: m[3] };
  }
  expect(Object.keys(read).join(" ") === "t Xk VXk FXlk NsL+NsP", "the readout: " + lines.join(" | "));
  expect(read.Xk.unit === "м" && read.VXk.unit === "м/с" && read.FXlk.unit === "Н" && read.t.unit === "с",
         "the readout's units: " + lines.join(" | "));
  const csv = (await downloaded(page, "FileMenu", "ActionExportCsv")).bytes.toString().trim().split("\n");
  const names = csv[0].split(",");
  const rows = csv.slice(1).map((r) => r.split(",").map(Number));
  const col = (n) => names.indexOf(n);
  let best = rows[0];
  for (const r of rows) if (Math.abs(r[0] - read.t.value) < Math.abs(best[0] - read.t.value)) best = r;
  // Five significant digits, as the readout shows them.
  const same = (a, b) => Math.abs(a - b) <= 5e-5 * Math.max(Math.abs(a), Math.abs(b)) + 1e-300;
  expect(same(best[0], read.t.value), `t ${read.t.value}: the nearest row is at ${best[0]}`);
  for (const n of ["Xk", "VXk", "FXlk"]) expect(same(best[col(n)], read[n].value), `${n} at t = ${best[0]}: ${read[n].value}, the CSV ${best[col(n)]}`);
  expect(same(best[col("NsL")] + best[col("NsP")], read["NsL+NsP"].value), "NsL+NsP: " + read["NsL+NsP"].value);
  // The ticks are kept for the next visit.
  expect(JSON.parse(await page.evaluate(() => localStorage.getItem("orlek2.graphQuantities"))).includes("NsL+NsP"), "the ticks kept");
  // Printed, the graphs stand alone on one page.
  const pdf = (await page.pdf({ format: "A4", landscape: true })).toString("latin1");
  const printed = (pdf.match(/\/Type\s*\/Page(?!s)/g) || []).length;
  expect(printed === 1, `the graphs print on ${printed} pages`);
  await page.mouse.move(1, 1);
  await page.waitForFunction(() => document.getElementById("GraphReadout").textContent === "");
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
  const again = await openPage(context);
  await again.keyboard.press("Control+g");
  const kept = await again.$$eval("#GraphList input", (bs) => bs.filter((b) => b.checked).map((b) => b.dataset.name));
  expect(kept.join(" ") === "Xk VXk FXlk NsL+NsP", "kept: " + kept.join(" "));
  await again.evaluate(() => localStorage.removeItem("orlek2.graphQuantities"));
  await again.close();
});

test("the graphs: zoom by wheel and drag, «Вписать», «Сравнить с прошлым запуском», PNG and SVG", async (context) => {
  const page = await openPage(context);
  await page.evaluate(() => { localStorage.removeItem("orlek2.graphQuantities"); localStorage.removeItem("orlek2.graphCompare"); });
  await maximum(page);
  await setStopTime(page, "0,2");
  await menuItem(page, "ViewMenu", "GraphWindowAction");
  await page.waitForSelector("#GraphPanel:not([hidden])");
  await runBy(page, "#Command1");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.t);
  const sweep = await graphAxes(page);
  expect(sweep.following === "1" && sweep.t[1] >= 0.2, "the run followed: " + JSON.stringify(sweep));
  await page.click("#GraphFit");
  await page.waitForFunction((t) => document.getElementById("GraphCanvas").dataset.t !== t, sweep.t.join(" "));
  const whole = await graphAxes(page);
  expect(whole.t[0] <= 1e-9 && Math.abs(whole.t[1] - 0.2) < 0.01, "«Вписать»: the whole run: " + JSON.stringify(whole));
  const [x, y] = await canvasPoint(page, 0.5, 0.3);
  await page.mouse.move(x, y);
  await page.mouse.wheel(0, -300);
  await page.waitForFunction((w) => document.getElementById("GraphCanvas").dataset.following === "0", whole);
  const zoomed = await graphAxes(page);
  expect(zoomed.t[1] - zoomed.t[0] < 0.7 * (whole.t[1] - whole.t[0]), "the wheel zooms in: " + JSON.stringify(zoomed));
  await page.click("#GraphFit");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.following === "1");
  const fitted = await graphAxes(page);
  expect(fitted.t[0] === whole.t[0] && fitted.t[1] === whole.t[1],
         "«Вписать» shows the whole run again: " + JSON.stringify(fitted));
  // A drag's band: the time axis is what the band spans.
  const [x0, y0] = await canvasPoint(page, 0.4, 0.3);
  const [x1, y1] = await canvasPoint(page, 0.6, 0.35);
  await page.mouse.move(x0, y0);
  await page.mouse.down();
  await page.mouse.move(x1, y1, { steps: 4 });
  await page.mouse.up();
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.following === "0");
  const band = await graphAxes(page);
  expect(band.t[0] > whole.t[0] && band.t[1] < whole.t[1] && band.t[1] - band.t[0] < 0.4 * (whole.t[1] - whole.t[0]),
         "the band: " + JSON.stringify(band));
  await page.dblclick("#GraphCanvas");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.following === "1");
  // Two fingers spread apart: the time axis zoomed in about their middle.
  await page.evaluate(([cx, cy]) => {
    const c = document.getElementById("GraphCanvas");
    const touch = (type, id, x) => c.dispatchEvent(new PointerEvent(type, { pointerId: id, pointerType: "touch", clientX: x, clientY: cy,
                                                                            bubbles: true, isPrimary: id === 11 }));
    touch("pointerdown", 11, cx - 20);
    touch("pointerdown", 12, cx + 20);
    for (let i = 1; i <= 4; ++i) {
      touch("pointermove", 11, cx - 20 - 10 * i);
      touch("pointermove", 12, cx + 20 + 10 * i);
    }
    touch("pointerup", 11, cx - 60);
    touch("pointerup", 12, cx + 60);
  }, await canvasPoint(page, 0.5, 0.2));
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.following === "0");
  const pinched = await graphAxes(page);
  const ratio = (pinched.t[1] - pinched.t[0]) / (whole.t[1] - whole.t[0]);
  expect(Math.abs(ratio - 1 / 3) < 0.02, "the pinch from 40 to 120 px: " + JSON.stringify(pinched));
  await page.click("#GraphFit");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.following === "1");
  // The previous run beneath, kept for the next visit.
  await page.check("#GraphCompare");
  await page.fill("#Text1", "2");  // mk
  await runBy(page, "#Command1");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.previous === "1");
  expect((await page.evaluate(() => localStorage.getItem("orlek2.graphCompare"))) === "1", "the comparison kept");
  const withPrevious = await canvasPicture(page, "GraphCanvas");
  await page.uncheck("#GraphCompare");
  await page.waitForFunction(() => document.getElementById("GraphCanvas").dataset.previous === "0");
  const without = await canvasPicture(page, "GraphCanvas");
  expect(withPrevious !== without, "the previous run is drawn");
  await shot(page, "graphs-compare");
  const png = await downloadedBy(page, "#GraphSave");
  expect(png.name === "графики.png" && png.bytes.subarray(1, 4).toString() === "PNG", "PNG: " + png.name);
  const svg = await downloadedBy(page, "#GraphSaveSvg");
  expect(svg.name === "графики.svg", "SVG: " + svg.name);
  const parsed = await parsedSvg(page, svg.bytes.toString());
  expect(!parsed.error, "the SVG is not well-formed: " + parsed.error);
  expect(parsed.elements.includes("polyline"), "the SVG draws no lines: " + parsed.elements.join(" "));
  for (const word of ["t, с", "Xk", "VXk", "FXlk"]) expect(parsed.texts.some((t) => t.includes(word)), `the SVG says no «${word}»: ${parsed.texts.join(" | ")}`);
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.evaluate(() => localStorage.removeItem("orlek2.graphCompare"));
  await page.close();
});

test("the friction loop: «По горизонтали» and its SVG", async (context) => {
  const page = await openPage(context);
  await maximum(page);
  await setStopTime(page, "0,3");
  await page.keyboard.press("Control+l");
  await runBy(page, "#Command1");
  const options = await page.$$eval("#LoopAbscissa option", (os) => os.map((o) => o.textContent));
  expect(options.length === 2, "the choices: " + options.join(" | "));
  const words = async () => {
    const svg = await downloadedBy(page, "#LoopSaveSvg");
    expect(svg.name === "петля-трения.svg", "SVG: " + svg.name);
    const parsed = await parsedSvg(page, svg.bytes.toString());
    expect(!parsed.error, "the SVG is not well-formed: " + parsed.error);
    expect(parsed.elements.includes("polyline"), "the SVG draws no lines");
    return parsed.texts;
  };
  const alongS = await words();
  expect(alongS.includes("S, мм") && alongS.includes("F, Н"), "along S: " + alongS.join(" | "));
  const before = await canvasPicture(page, "LoopCanvas");
  await page.selectOption("#LoopAbscissa", "1");
  const alongR = await words();
  expect(alongR.some((t) => /перемещение тел контакта/.test(t)) && !alongR.includes("S, мм"), "along r: " + alongR.join(" | "));
  const after = await canvasPicture(page, "LoopCanvas");
  expect(before !== after, "the loop's canvas drawn anew along r");
  await shot(page, "loop-relative");
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
});

test("the page's files stay within 600 KB gzipped and load nothing from the network", async (context) => {
  const zlib = await import("node:zlib");
  let total = 0;
  for (const f of fs.readdirSync(pageDir)) total += zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 9 }).length;
  speeds.size = total;
  expect(total <= 600 * 1024, total + " bytes gzipped");
  const page = await context.newPage();
  const remote = [];
  page.on("request", (r) => { if (!r.url().startsWith("file:") && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) remote.push(r.url()); });
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.body.dataset.ready === "1");
  expect(remote.length === 0, "requests: " + remote.join(" "));
  await shot(page, "opening");
  await page.close();
});

// ---------------------------------------------------------------------------
// The demonstration's panel and the replay: the window's view on the page,
// each recorded display shown as its CSV row has it.

// The demonstration's words (T, the speeds, the contacts' states), as the
// page writes them out beside the scene.
const demoWords = (page) => page.evaluate(() => document.getElementById("DemoReadout").textContent.split("\n"));
async function replayTo(page, row) {
  await page.$eval("#DemoReplay", (s, r) => { s.value = String(r); s.dispatchEvent(new Event("input")); }, row);
  await page.waitForFunction((r) => document.getElementById("DemoReplayCaption").textContent.includes(" " + (r + 1) + " "), row);
}

test("the demonstration: Ctrl+D, its buttons, the replay shows each display's CSV row, the cursor and the marker follow", async (context) => {
  const page = await openPage(context, "?mode=wl&Wl=2,01&Mt=0,02");
  await maximum(page);
  await setStopTime(page, "0,1");
  await page.keyboard.press("Control+d");
  await page.waitForSelector("#DemoPanel:not([hidden])");
  expect(await page.$eval("#DemoReplay", (s) => s.disabled), "no replay before a run");
  // The speed under the scene is the tool bar's, both ways.
  const speeds = () => page.evaluate(() => [document.getElementById("SpeedBox").value, document.getElementById("DemoSpeedBox").value]);
  expect((await speeds()).join() === "5,5", "the speeds: " + (await speeds()).join());
  await page.selectOption("#DemoSpeedBox", "1");
  expect((await speeds()).join() === "1,1", "chosen under the scene: " + (await speeds()).join());
  await maximum(page);
  expect((await speeds()).join() === "5,5", "chosen in the tool bar: " + (await speeds()).join());
  await page.keyboard.press("Control+g");
  await page.waitForSelector("#GraphPanel:not([hidden])");
  await page.keyboard.press("Control+l");
  await page.waitForSelector("#LoopPanel:not([hidden])");
  const blank = await canvasPicture(page, "DemoCanvas");
  await runBy(page, "#DemoCommand0");  // «Начать» under the scene
  await page.waitForFunction(() => !document.getElementById("DemoReplay").disabled);
  const csv = (await downloaded(page, "FileMenu", "ActionExportCsv")).bytes.toString().trim().split("\n");
  const names = csv[0].split(",");
  const rows = csv.slice(1).map((r) => r.split(",").map(Number));
  const col = (n) => names.indexOf(n);
  expect(rows.length === 1001 && (await page.$eval("#DemoReplay", (s) => +s.max)) === 1000, "the recorded displays: " + rows.length);
  expect((await canvasPicture(page, "DemoCanvas")) !== blank, "the scene drawn");
  // T with four decimals, the speeds with three, as the view writes them.
  const fixed = (v, d) => { const t = v.toFixed(d); return (/^-0[.,]?0*$/.test(t) ? t.slice(1) : t).replace(".", ","); };
  for (const [row, state] of [[199, "предварительное смещение"], [480, "скольжение"], [600, "покой"], [1000, null]]) {
    await replayTo(page, row);
    const r = rows[row];
    const words = await demoWords(page);
    expect(words[0] === "T = " + fixed(r[col("t")], 4) + " с", `display ${row + 1}: ${words[0]}, the CSV's t ${r[col("t")]}`);
    expect(words[1] === `лист: ${fixed(r[col("Vl")], 3)} м/с   книга: ${fixed(r[col("VXk")], 3)} м/с`,
           `display ${row + 1}: ${words[1]}`);
    if (state) expect(words[2] === "книга — лист: " + state, `display ${row + 1}: ${words[2]}`);
    expect(words[4] === "книга — стол: нет касания", `display ${row + 1}: ${words[4]}`);
    // The graphs' cursor at the row's time, five significant digits.
    await page.waitForFunction(() => /^t = /.test(document.getElementById("GraphReadout").textContent));
    const t = +(await page.textContent("#GraphReadout")).split("\n")[0].split(" ")[2].replace(",", ".");
    expect(Math.abs(t - r[col("t")]) <= 5e-5 * r[col("t")], `the cursor at ${t}, the row at ${r[col("t")]}`);
  }
  await shot(page, "demo-replay");
  // ← on the slider: one display back.
  await page.focus("#DemoReplay");
  await page.keyboard.press("ArrowLeft");
  await page.waitForFunction(() => document.getElementById("DemoReplayCaption").textContent.includes(" 1000 "));
  expect((await demoWords(page))[0] === "T = " + fixed(rows[999][col("t")], 4) + " с", "← steps back one display");
  // The whole screen and back.
  await page.click("#DemoFullScreen");
  await page.waitForFunction(() => document.fullscreenElement && document.fullscreenElement.id === "DemoPanel");
  await page.evaluate(() => document.exitFullscreen());
  // A new run ends the replay.
  await setStopTime(page, "0,01");
  await runBy(page, "#DemoCommand0");
  await page.waitForFunction(() => document.getElementById("DemoReplayCaption").textContent.includes("101 из 101"));
  expect((await demoWords(page))[0] === "T = 0,0101 с", "the new run's last display: " + (await demoWords(page))[0]);
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
});

// ---------------------------------------------------------------------------
// The README's table of what differs between the window and the page: its
// size is the page's, its speed the bound the page is held to, and every
// feature it gives the page is there (every one it denies the page is not).

// The README's rows under «What differs», each as its cells.
function differsTable() {
  const readme = fs.readFileSync(path.join(sourceDir, "README.md"), "utf8");
  const from = readme.indexOf("**What differs.**");
  expect(from >= 0, "README.md has no «What differs»");
  const lines = readme.slice(from).split("\n");
  const first = lines.findIndex((l) => l.startsWith("|"));
  const rows = [];
  for (let i = first + 2; i < lines.length && lines[i].startsWith("|"); ++i) {
    rows.push(lines[i].split("|").slice(1, -1).map((c) => c.trim()));
  }
  expect(first > 0 && lines[first + 1].startsWith("|---") && rows.length > 0, "no table under «What differs»");
  for (const r of rows) expect(r.length === 3, "a row of " + r.length + " cells: " + r.join(" | "));
  return rows;
}

// The page's side of each feature row, by the row's first cell: whether the
// page has it, asked of the page itself.
const hidden = (page, id) => page.evaluate((i) => document.getElementById(i).hidden, id);
const present = (page, ...selectors) => page.evaluate((s) => s.every((x) => document.querySelector(x) !== null), selectors);
async function toggledBy(page, keys, panel) {
  const before = await hidden(page, panel);
  await page.keyboard.press(keys);
  await page.waitForFunction(([p, b]) => document.getElementById(p).hidden !== b, [panel, before], { timeout: 5000 });
  await page.keyboard.press(keys);
  return true;
}
const pageHas = {
  "Opening an experiment": (page) => present(page, "#ActionOpenExperiment", "input#FileChooser[type=file]"),
  "Saving the experiment, the CSV and the pictures": (page) =>
    present(page, "#ActionSaveExperiment", "#ActionExportCsv", "#ActionSavePictures"),
  "The CSV's units line": (page) => present(page, "#ActionUnitsLine[role=menuitemcheckbox]"),
  "The CSV's inputs as comment lines": (page) => present(page, "#ActionInputLines[role=menuitemcheckbox]"),
  "Recent experiments": (page) => page.evaluate(() =>
    [...document.querySelectorAll("#MenuBar [role=menuitem]")].some((b) => /Недавние/.test(b.textContent))),
  "«Выход»": (page) => page.evaluate(() => {
    const exit = [...document.querySelectorAll("#FileMenu [role=menuitem]")].find((b) => b.textContent.includes("Выход"));
    return exit !== undefined && !exit.hasAttribute("aria-keyshortcuts");
  }),
  "A mark of unsaved changes": async (page) => {
    const kfD = await page.evaluate(() => document.querySelector("input[data-name=kfD]").id);
    await page.fill("#" + kfD, "0,25");
    return (await page.title()).includes("*");
  },
  "The task «Задание»": (page) => toggledBy(page, "Control+t", "TaskPanel"),
  "The friction loop": async (page) =>
    (await toggledBy(page, "Control+l", "LoopPanel")) && present(page, "#LoopAbscissa", "#LoopCopy", "#LoopSaveSvg"),
  "The graphs «Графики»": (page) => toggledBy(page, "Control+g", "GraphPanel"),
  "The demonstration and its replay": async (page) =>
    (await toggledBy(page, "Control+d", "DemoPanel")) && present(page, "#DemoReplay", "#DemoFullScreen", "#DemoCommand0"),
  "The status line": async (page) => (await present(page, "#StatusNotice", "#StatusFile", "#StatusTime")) &&
    (await page.textContent("#StatusState")) !== "",
  "Implausible inputs": async (page) => {
    const kfD = await page.evaluate(() => document.querySelector("input[data-name=kfD]").id);
    await page.fill("#" + kfD, "0,5");
    await maximum(page);
    await setStopTime(page, "0,01");
    await runBy(page, "#Command1");
    return (await page.evaluate((id) => document.getElementById(id).classList.contains("implausible"), kfD)) &&
           (await page.textContent("#StatusNotice")).startsWith("Неправдоподобно");
  },
  "«Вид → Масштаб»": (page) => present(page, "#ScaleFit", "#Scale100", "#Scale250"),
  "«Вид → Контрастные цвета»": (page) => present(page, "#ContrastAction[role=menuitemcheckbox]"),
  // Opened from a disk, the page links neither; served, it links both (the
  // offline test below serves it).
  "Installing, offline": () => fs.existsSync(path.join(pageDir, "orlek2-sw.js")) &&
    JSON.parse(fs.readFileSync(path.join(pageDir, "orlek2.webmanifest"), "utf8")).name !== undefined,
  "Messages about a link": async (page) => {
    const linked = await openPage(page.context(), "?mode=fast");
    const text = await messageShown(linked);
    await linked.close();
    return text.includes("«mode»") && !/строк|файл/.test(text);
  },
};

test("the README's «What differs»: the page's size and speed as stated, and its features there", async (context) => {
  const rows = differsTable();
  const row = (feature) => {
    const r = rows.find((x) => x[0] === feature);
    expect(r !== undefined, "no row «" + feature + "»");
    return r;
  };
  // The size as scripts/web.sh counts it: the page's files one after
  // another, gzipped at -9.
  const zlib = await import("node:zlib");
  const files = fs.readdirSync(pageDir).sort().map((f) => fs.readFileSync(path.join(pageDir, f)));
  const real = zlib.gzipSync(Buffer.concat(files), { level: 9 }).length;
  const size = /^about (\d+(?: \d{3})*) bytes gzipped/.exec(row("Size")[2]);
  expect(size !== null, "the size: " + row("Size")[2]);
  const stated = +size[1].replaceAll(" ", "");
  expect(Math.abs(stated - real) <= 0.1 * real, `the README says ${stated} bytes, the page is ${real}`);
  // The speed: the bound the page is held to, and measures within it. The
  // ratio of this machine is measured and printed at the end, not asserted.
  const speed = /^at least (\d+,\d+) of the window's .*\((\d+,\d+)–(\d+,\d+) measured/.exec(row("Speed at «Максимальная»")[2]);
  expect(speed !== null, "the speed: " + row("Speed at «Максимальная»")[2]);
  const [bound, low, high] = speed.slice(1).map((x) => +x.replace(",", "."));
  expect(bound === 0.8 && low >= bound && high >= low, "the speed: " + speed[0]);
  speeds.statedBound = bound;
  // Every feature: «yes» on the page is there, «no» is not.
  const page = await openPage(context);
  for (const [feature, , onPage] of rows) {
    if (feature === "Size" || feature.startsWith("Speed")) continue;
    if (feature === "The command line") continue;  // a page has none to look for
    const check = pageHas[feature];
    expect(check !== undefined, "no check for the row «" + feature + "»");
    const says = /^yes\b/.test(onPage);
    expect(says || /^no\b/.test(onPage), `«${feature}»: the page's cell says neither yes nor no: ${onPage}`);
    expect((await check(page)) === says, `«${feature}»: the README says ${says ? "yes" : "no"}, the page ${says ? "has not" : "has"} it`);
  }
  expect(page.errors.length === 0, page.errors.join("; "));
  await page.close();
});

// ---------------------------------------------------------------------------
// The page to a student who cannot see it, as Chromium's accessibility tree
// gives it to a screen reader.

// The page's accessibility tree: its nodes, and the node of each element
// with an id.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
  const backendOf = {};
  const walk = (n) => {
    const a = n.attributes || [];
    for (let i = 0; i + 1 < a.length; i += 2) if (a[i] === "id") backendOf[a[i + 1]] = n.backendNodeId;
    for (const c of n.children || []) walk(c);
  };
  walk(root);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  const byBackend = new Map(nodes.filter((n) => !n.ignored).map((n) => [n.backendDOMNodeId, n]));
  const value = (n, key) => (n && n[key] ? n[key].value : undefined);
  const property = (n, name) => {
    const p = n && (n.properties || []).find((x) => x.name === name);
    return p ? p.value.value : undefined;
  };
  const node = (id) => byBackend.get(backendOf[id]);
  return {
    nodes: nodes.filter((n) => !n.ignored),
    role: (id) => value(node(id), "role"),
    name: (id) => value(node(id), "name"),
    description: (id) => value(node(id), "description"),
    live: (id) => property(node(id), "live"),
    property: (n, name) => property(n, name),
    idOf: (n) => Object.keys(backendOf).find((id) => backendOf[id] === n.backendDOMNodeId),
  };
}

// A key pressed as a keyboard of the language's layout gives it (the
// driver's keyboard knows the US layout only): "ф" with Alt is Alt+A on a
// Russian keyboard.
async function pressWithAlt(page, letter, code) {
  const cdp = await page.context().newCDPSession(page);
  const vk = code.slice(3).charCodeAt(0);
  await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", modifiers: 1, key: letter, code, windowsVirtualKeyCode: vk });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", modifiers: 1, key: letter, code, windowsVirtualKeyCode: vk });
  await cdp.detach();
}

const cyrillic = /[а-яё]/i;
const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

for (const language of ["ru", "en"]) {
  const inLanguage = async (context) => {
    const page = await openPage(context);
    if (language !== "ru") {
      await page.selectOption("#LanguageBox", language);
      await page.waitForFunction(() => document.querySelector("input.channel").getAttribute("aria-label").startsWith("Osc"));
    }
    return page;
  };
  // The words a text of this language has or lacks.
  const words = (text) => (language === "ru" ? cyrillic.test(text) : !cyrillic.test(text));

  test(`${language}: every field, box and picture has its name; the pictures their descriptions`, async (context) => {
    const page = await inLanguage(context);
    const ax = await axTree(page);
    const form = await page.evaluate(() => ({
      fields: [...document.querySelectorAll("#Form1 input.field, #Form1 output.field")].map((f) => [f.id, f.tagName,
        document.querySelector(`label[for="${f.id}"]`).textContent.trim()]),
      channels: [...document.querySelectorAll("#Form1 input.channel")].map((c) => [c.id, c.dataset.name]),
      boxes: [...document.querySelectorAll("#Form1 input[type=checkbox]:not(.channel), #Form1 input[type=radio]")]
        .map((b) => [b.id, b.closest("label").textContent.trim()]),
    }));
    // The window's fields, inputs and outputs, as the tables give them.
    const windowFields = windowGeometry().map((w) => w[0]).filter((name) => /^Text\d+$/.test(name)).sort();
    const pageFields = form.fields.map((f) => f[0]).sort();
    expect(pageFields.join(" ") === windowFields.join(" "), "fields: " + pageFields.join(" ") + "; the window's: " + windowFields.join(" "));
    const wrong = [];
    for (const [id, tag, caption] of form.fields) {
      // An output field is a read-only text box, not a live region.
      const role = ax.role(id);
      if (role !== "textbox" || ax.name(id) !== caption || ax.live(id) !== undefined)
        wrong.push(`${id} (${tag}): ${role} «${ax.name(id)}» live ${ax.live(id)}, caption «${caption}»`);
    }
    // The window's check boxes but the page's captioned ones (SleepS0, VSlk=VX+VZ).
    const boxIds = new Set(form.boxes.map((b) => b[0]));
    const windowChannels = windowGeometry().map((w) => w[0]).filter((name) => /^Check\d+$/.test(name) && !boxIds.has(name));
    expect(form.channels.length === windowChannels.length && windowChannels.length > 0,
           "channel boxes: " + form.channels.length + ", the window's: " + windowChannels.length);
    const channelNames = new Set();
    for (const [id, quantity] of form.channels) {
      const name = ax.name(id) || "";
      channelNames.add(name);
      // «Осциллограмма: NlL, Xk»: the drawing's name and what the box plots.
      if (ax.role(id) !== "checkbox" || !name.includes(quantity) || !words(name.replace(/[A-Za-z0-9,:\s]+$/, "")))
        wrong.push(`${id}: ${ax.role(id)} «${name}»`);
    }
    expect(channelNames.size === form.channels.length, "a different name for each channel box: " + channelNames.size);
    for (const [id, caption] of form.boxes) {
      if (!["checkbox", "radio"].includes(ax.role(id)) || ax.name(id) !== caption) wrong.push(`${id}: «${ax.name(id)}»`);
    }
    for (const id of ["Picture1", "Picture2", "Image1"]) {
      const name = ax.name(id) || "", description = ax.description(id) || "";
      if (!["img", "image"].includes(ax.role(id)) || !name || !words(name) || description.length < 20 || !words(description))
        wrong.push(`${id}: ${ax.role(id)} «${name}», «${description}»`);
    }
    expect(wrong.length === 0, wrong.join("; "));
    const nlL = await page.evaluate(() => document.querySelector("input.channel[data-name=NlL]").id);
    if (language === "ru") {
      expect(ax.name("Picture1") === "Анимация опыта" && ax.name("Picture2") === "Осциллограмма" &&
             ax.name("Image1") === "Пояснительный рисунок", "the pictures' names");
      expect(ax.name(nlL) === "Осциллограмма: NlL, Xk", "NlL's box: " + ax.name(nlL));
      expect(ax.description("Picture1") === "Книга лежит на листе; расчёт ещё не начат.", ax.description("Picture1"));
    } else {
      expect(ax.name(nlL) === "Oscillogram: NlL, Xk", "NlL's box: " + ax.name(nlL));
    }
    // The oscillogram's description follows the ticked boxes.
    const before = ax.description("Picture2");
    const shown = await page.textContent("#Picture2Description");
    await page.uncheck("#" + nlL);
    await page.waitForFunction((b) => document.getElementById("Picture2Description").textContent !== b, shown);
    const after = (await axTree(page)).description("Picture2");
    expect(after !== before && before.includes("NlL") && !after.includes("NlL"), `«${before}» -> «${after}»`);
    // A refused Start is told there too.
    await page.fill("#Text13", "x");
    await page.click("#Command1");
    await messageShown(page);
    await page.waitForFunction((w) => document.getElementById("Announcer").textContent === w,
                               language === "ru" ? "Введите правильно данные" : "Please enter valid data");
    await dismissMessage(page);
    // One voice: a single live region, polite, and it is the status region.
    const live = ax.nodes.filter((n) => ["polite", "assertive"].includes(ax.property(n, "live")));
    expect(live.length === 1 && ax.property(live[0], "live") === "polite" && ax.idOf(live[0]) === "Announcer" &&
           ax.role("Announcer") === "status", "live regions: " + live.map((n) => ax.idOf(n) + " " + ax.property(n, "live")));
    await page.close();
  });

  test(`${language}: a default run to T = 1 is told in a few announcements, and the animation's words follow it`,
       async (context) => {
    const page = await inLanguage(context);
    await setStopTime(page, "1");
    await page.evaluate(() => {
      window.told = [];
      window.described = [];
      const watch = (id, into) => new MutationObserver(() => into.push(document.getElementById(id).textContent))
        .observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
      watch("Announcer", window.told);
      watch("Picture1Description", window.described);
    });
    const started = Date.now();
    await runBy(page, "#Command1");
    const wall = (Date.now() - started) / 1000;
    await page.waitForTimeout(1200);  // the last announcement comes after the run
    const { told, described } = await page.evaluate(() => ({ told: window.told, described: window.described }));
    const end = (await axTree(page)).description("Picture1");
    speeds["told " + language] = `${told.length} announcements, ${described.length} descriptions of the animation in ${wall} s`;
    // What a screen reader finds on the animation while a run goes: a slower
    // one, through the book's sliding on the sheet.
    await page.selectOption("#SpeedBox", "2");  // ×0,25
    await setStopTime(page, language === "ru" ? "0,25" : "0.25");
    const before = await runsDone(page);
    await page.evaluate(() => { window.described.length = 0; });
    await page.click("#Command1");
    // Every description the animation got (a sample of the tree now and
    // then would miss a short slide on a busy machine), and the tree's.
    const seen = new Set([(await axTree(page)).description("Picture1")]);
    await page.waitForFunction((n) => +(document.body.dataset.runsDone || 0) > n && document.body.dataset.runDepth === "0",
                               before, { timeout: 120000 });
    for (const d of await page.evaluate(() => window.described)) seen.add(d);
    await page.close();
    const slides = language === "ru" ? "скользит по листу" : "slides on the sheet";
    const slip = language === "ru" ? "Книга начала скользить по листу, T = 0,001 с" : "The book began to slide on the sheet, T = 0.001 s";
    const reached = language === "ru" ? "Достигнуто T = 1 с" : "Reached T = 1 s";
    const all = told.join(" | ");
    // At most two a second (and the one at the end).
    expect(told.length >= 2 && told.length <= 2 * Math.ceil(wall + 1.2), `${told.length} announcements in ${wall} s: ${all}`);
    expect(all.includes(slip) && told[told.length - 1].startsWith(reached) && told.every(words), all);
    expect(described.length <= 2 * Math.ceil(wall + 1.2), `${described.length} descriptions in ${wall} s`);
    expect(end.includes("T = 1 ") && words(end), "the description at the end: " + end);
    expect([...seen].some((d) => d && d.includes(slides)), "the book slides: " + [...seen].join(" | "));
  });

  test(`${language}: Esc closes About and the link box, the run behind them goes on; then Esc is Stop`, async (context) => {
    const page = await inLanguage(context);
    await page.selectOption("#SpeedBox", "1");  // ×0,1
    await page.click("#Text1");
    await page.keyboard.press("F5");
    await page.waitForFunction(() => document.body.dataset.runDepth === "1");
    await page.keyboard.press("F1");
    await page.waitForSelector("#Form2[open]");
    expect((await focusedId(page)) === "AboutText", "About has the focus");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#Form2:not([open])", { state: "attached" });
    expect((await focusedId(page)) === "Text1", "the focus back where it was: " + (await focusedId(page)));
    const t = await page.textContent("#Text10");
    await page.waitForFunction((was) => document.getElementById("Text10").value !== was, t);
    expect((await page.evaluate(() => document.body.dataset.runDepth)) === "1", "the run goes on");
    await menuItem(page, "FileMenu", "ActionCopyLink");
    await page.waitForSelector("#LinkBox[open]");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#LinkBox:not([open])", { state: "attached" });
    expect((await page.evaluate(() => document.body.dataset.runDepth)) === "1", "the run goes on after the link box");
    // A message box: a Start refused inside the run.
    await page.fill("#Text13", "x");
    await page.click("#Command1");
    await messageShown(page);
    await page.keyboard.press("Escape");
    await page.waitForSelector("#MessageBox:not([open])", { state: "attached" });
    const after = await page.textContent("#Text10");
    await page.waitForFunction((was) => document.getElementById("Text10").value !== was, after);
    expect((await page.evaluate(() => document.body.dataset.runDepth)) === "1", "the run goes on after the message");
    await page.click("#Text1");
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => document.body.dataset.runDepth === "0");
    // Stopped, and where: as the window's status bar says it.
    await page.waitForFunction((w) => new RegExp("(^|\\. )" + w + ", T = \\d+[,]\\d{4} (с|s)$").test(document.getElementById("Announcer").textContent),
                               language === "ru" ? "Остановлено" : "Stopped");
    await page.close();
  });

  test(`${language}: the menu bar with the arrow keys, Alt and the underlined letter, Esc`, async (context) => {
    const page = await inLanguage(context);
    const [file, run, view, help] = language === "ru" ? [["ф", "KeyA"], ["з", "KeyP"], ["в", "KeyD"], ["с", "KeyC"]]
      : [["f", "KeyF"], ["r", "KeyR"], ["v", "KeyV"], ["h", "KeyH"]];
    // The letters are underlined in the titles.
    const underlined = await page.evaluate(() => [...document.querySelectorAll("#Menus .menu-title u")].map((u) => u.textContent.toLowerCase()));
    expect(underlined.join("") === [file, run, view, help].map((k) => k[0]).join(""), "underlined: " + underlined.join(""));
    const ax = await axTree(page);
    expect(ax.role("Menus") === "menubar" && ax.role("FileMenuTitle") === "menuitem" &&
           ax.property(ax.nodes.find((n) => ax.idOf(n) === "FileMenuTitle"), "hasPopup") === "menu", "the menu bar's roles");
    await page.click("#Text1");
    await pressWithAlt(page, ...file);
    await page.waitForSelector("#FileMenu:not([hidden])");
    expect((await page.getAttribute("#FileMenuTitle", "aria-expanded")) === "true", "aria-expanded");
    expect((await focusedId(page)) === "ActionOpenExperiment", "the first item: " + (await focusedId(page)));
    await page.keyboard.press("ArrowDown");  // «Примеры», a submenu
    expect((await focusedId(page)) === "ExamplesMenuTitle", "down: " + (await focusedId(page)));
    await page.keyboard.press("ArrowRight");
    expect((await focusedId(page)) === "Example1" && (await page.getAttribute("#ExamplesMenuTitle", "aria-expanded")) === "true",
           "into the submenu: " + (await focusedId(page)));
    await page.keyboard.press("ArrowLeft");
    expect((await focusedId(page)) === "ExamplesMenuTitle", "out of it: " + (await focusedId(page)));
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("ArrowUp");  // round to the last item
    expect((await page.evaluate(() => document.activeElement.closest("[role=menu]").id)) === "FileMenu", "within the menu");
    await page.keyboard.press("ArrowRight");  // the next menu, open
    expect(await page.isVisible("#RunMenu") && !(await page.isVisible("#FileMenu")), "Right: the run menu");
    expect((await focusedId(page)) === "Action1", "its first item: " + (await focusedId(page)));
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("ArrowLeft");  // round to «Справка»
    expect(await page.isVisible("#HelpMenu"), "Left twice: the help menu");
    await page.keyboard.press("Escape");
    expect(!(await page.isVisible("#HelpMenu")) && (await focusedId(page)) === "Text1", "Esc: closed, the focus back: " +
           (await focusedId(page)));
    // The run menu by its letter, Enter on its first item: Start.
    await pressWithAlt(page, ...run);
    await page.waitForSelector("#RunMenu:not([hidden])");
    const before = await runsDone(page);
    await page.keyboard.press("Enter");
    await page.waitForFunction((n) => +(document.body.dataset.runsDone || 0) > n || document.body.dataset.runDepth === "1", before);
    expect(!(await page.isVisible("#RunMenu")), "the menu closed by its item");
    await page.keyboard.press("Escape");  // no menu open now: Stop
    await page.waitForFunction(() => document.body.dataset.runDepth === "0");
    // About from the help menu, by the keys alone; Esc closes it, the focus goes back.
    await pressWithAlt(page, ...help);
    await page.waitForSelector("#HelpMenu:not([hidden])");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#Form2[open]");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#Form2:not([open])", { state: "attached" });
    expect((await focusedId(page)) === "Text1", "back from About: " + (await focusedId(page)));
    // The view menu, and Tab from the title walks the bar by the arrows only.
    await pressWithAlt(page, ...view);
    expect(await page.isVisible("#ViewMenu"), "the view menu by its letter");
    await page.keyboard.press("Escape");
    const stops = await page.evaluate(() => [...document.querySelectorAll("#Menus .menu-title")].map((t) => t.tabIndex));
    expect(stops.filter((t) => t === 0).length === 1, "one tab stop in the menu bar: " + stops);
    expect(page.errors.length === 0, page.errors.join("; "));
    await page.close();
  });
}

test("every control shows a focus ring of 2 px, and every check box and option button a target of 24 × 24 px",
     async (context) => {
  const page = await openPage(context);
  await page.keyboard.press("Control+l");  // the friction loop's panel, with its boxes
  // Tab through the whole page: the ring on each control the focus reaches.
  const rings = [];
  await page.click("#Text8");
  for (let i = 0; i < 90; ++i) {
    await page.keyboard.press("Tab");
    rings.push(await page.evaluate(() => {
      const el = document.activeElement;
      if (!el || el === document.body) return ["", "", ""];
      const s = getComputedStyle(el);
      return [el.id || el.tagName, s.outlineStyle, s.outlineWidth];
    }));
  }
  const bare = rings.filter(([id, style, width]) => id && (style === "none" || width !== "2px"));
  expect(new Set(rings.map((r) => r[0])).size >= 45, "controls reached: " + rings.length);
  expect(bare.length === 0, "without the ring: " + bare.map((r) => r.join(" ")).join("; "));
  // The pixels where a click reaches each box or button: somewhere a whole
  // square of 24 x 24 of them, around or beside it.
  const short = await page.evaluate((size) => {
    const out = [];
    for (const box of document.querySelectorAll("#Form1 input[type=checkbox], #Form1 input[type=radio], #LoopBar input")) {
      const label = box.closest("label");
      (label || box).scrollIntoView({ block: "center" });
      const r = (label || box).getBoundingClientRect();
      const x0 = Math.floor(r.left) - size, y0 = Math.floor(r.top) - size;
      const w = Math.ceil(r.width) + 2 * size, h = Math.ceil(r.height) + 2 * size;
      // hits[y][x]: the length of the run of hits ending at x on row y.
      const run = [];
      for (let y = 0; y < h; ++y) {
        run.push(new Array(w).fill(0));
        for (let x = 0; x < w; ++x) {
          const at = document.elementFromPoint(x0 + x + 0.5, y0 + y + 0.5);
          const hit = at && (at === box || (label && at === label) || (at.closest && at.closest("label") === label && label));
          run[y][x] = hit ? (x ? run[y][x - 1] : 0) + 1 : 0;
        }
      }
      let found = false;
      for (let x = size - 1; x < w && !found; ++x) {
        let tall = 0;
        for (let y = 0; y < h && !found; ++y) {
          tall = run[y][x] >= size ? tall + 1 : 0;
          found = tall >= size;
        }
      }
      if (!found) out.push(box.id || box.closest("label").textContent);
    }
    return out;
  }, 24);
  expect(short.length === 0, "smaller than 24 × 24: " + short.join(", "));
  await page.close();
});

// ---------------------------------------------------------------------------
// Any screen: the form fitted to the browser's window, or at a chosen scale.

// Where the form and some of its controls are on the screen, the controls
// as fractions of the form's rectangle; the page's widths; what is on top
// at each control's centre.
const placedControls = ["Text1", "Text13", "Text24", "Text10", "Text30", "Text56", "Command1", "Command4", "Frame1",
                        "Picture1", "Picture2", "Image1", "Option1", "Check1", "L"];
async function screenPlaces(page) {
  return page.evaluate((ids) => {
    const f = document.getElementById("Form1").getBoundingClientRect();
    const controls = {};
    const covered = [];
    for (const id of ids) {
      const el = document.getElementById(id);
      if (!el) continue;
      const r = el.getBoundingClientRect();
      controls[id] = [(r.left - f.left) / f.width, (r.top - f.top) / f.height, r.width / f.width, r.height / f.height];
      const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!at || !(at === el || el.contains(at) || at.contains(el) || (at.closest && at.closest("label") === el.closest("label")))) {
        covered.push(id + " under " + (at ? at.id || at.tagName : "nothing"));
      }
    }
    const root = document.documentElement;
    return { form: [f.left, f.top, f.right, f.bottom], controls, covered, scrollWidth: root.scrollWidth,
             width: root.clientWidth, height: root.clientHeight, scale: +document.body.dataset.scale };
  }, placedControls);
}

// Two frames of the page: what a resize lays out is done.
const frames = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// The smallest font of the form's words on the screen, in the screen's pixels.
const smallestWords = (page) => page.evaluate(() => {
  let least = Infinity;
  for (const el of document.querySelectorAll("#Form1 .fit, #Form1 .axis, #Form1 legend")) {
    if (el.textContent.trim()) least = Math.min(least, parseFloat(getComputedStyle(el).fontSize));
  }
  return least * +document.body.dataset.scale * window.devicePixelRatio;
});

// The box of a selector within the window (across only: within its width,
// the page scrolling down to it) and no sideways scrolling.
async function withinWindow(page, selector, what, across = false) {
  const [r, vw, vh, sw] = await page.$eval(selector, (el) => {
    const b = el.getBoundingClientRect();
    return [[b.left, b.top, b.right, b.bottom], document.documentElement.clientWidth, document.documentElement.clientHeight,
            document.documentElement.scrollWidth];
  });
  expect(r[0] >= -0.5 && r[2] <= vw + 0.5 && (across || (r[1] >= -0.5 && r[3] <= vh + 0.5)),
         `${what} at ${r.map((v) => v.toFixed(1))}, outside the window of ${vw} x ${vh}`);
  expect(sw <= vw, `${what}: the page is ${sw} px wide in ${vw}`);
}

// The form at one screen size: whole within the window, filling its width
// or its height, no sideways panning, every control in its place in the
// form (at100: the fractions at 100 %) and on top there, no word smaller
// than 7 screen pixels; the menus, a submenu, About, a message and the
// loop's panel within the window.
async function fittedCase(page, at100, name, tap) {
  const p = await screenPlaces(page);
  const [l, t, r, b] = p.form;
  expect(p.scrollWidth <= p.width, `${name}: the page is ${p.scrollWidth} px wide in ${p.width}`);
  expect(l >= -0.5 && t >= -0.5 && r <= p.width + 0.5 && b <= p.height + 0.5,
         `${name}: the form at ${p.form.map((v) => v.toFixed(1))}, outside ${p.width} x ${p.height}`);
  expect(r - l >= p.width - 2 || b >= p.height - 2, `${name}: the form at ${p.form.map((v) => v.toFixed(1))} fills neither side`);
  const moved = [];
  for (const [id, want] of Object.entries(at100)) {
    const got = p.controls[id];
    if (!got || got.some((v, i) => Math.abs(v - want[i]) > 1e-3)) moved.push(`${id}: ${got && got.map((v) => v.toFixed(4))} at 100 % ${want.map((v) => v.toFixed(4))}`);
  }
  expect(moved.length === 0, `${name}: moved in the form: ${moved.join("; ")}`);
  expect(p.covered.length === 0, `${name}: covered: ${p.covered.join(", ")}`);
  const least = await smallestWords(page);
  expect(least >= 7, `${name}: a word of ${least.toFixed(2)} screen pixels`);
  await shot(page, "fit-" + name);
  const click = (selector) => (tap ? page.tap(selector) : page.click(selector));
  for (const menu of ["FileMenu", "ViewMenu", "HelpMenu"]) {
    await click("#" + menu + "Title");
    await withinWindow(page, "#" + menu, `${name}: the menu ${menu}`);
    await click("#" + menu + "Title");
  }
  await click("#ViewMenuTitle");
  await click("#ScaleMenuTitle");
  await withinWindow(page, "#ScaleMenu", `${name}: the submenu «Масштаб»`);
  await shot(page, "fit-" + name + "-menu");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Escape");
  await page.keyboard.press("F1");
  await page.waitForSelector("#Form2[open]");
  await withinWindow(page, "#Form2", `${name}: About`);
  await shot(page, "fit-" + name + "-about");
  await click("#AboutClose");
  await page.fill("#Text13", "x");
  await click("#Command1");
  await messageShown(page);
  await withinWindow(page, "#MessageBox", `${name}: the message`);
  await click("#MessageOk");
  await page.waitForSelector("#MessageBox:not([open])", { state: "attached" });
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === "Text13");
  await page.fill("#Text13", "0,001");
  await page.keyboard.press("Control+l");
  await page.waitForSelector("#LoopPanel:not([hidden])");
  await page.waitForTimeout(100);
  await withinWindow(page, "#LoopPanel", `${name}: the loop's panel`, true);
  // The loop is drawn at the screen's pixels.
  const [css, pixels, ratio] = await page.$eval("#LoopCanvas", (c) => [c.getBoundingClientRect().width, c.width, window.devicePixelRatio]);
  expect(Math.abs(pixels - css * ratio) <= 1, `${name}: the loop's canvas has ${pixels} pixels for ${css} CSS px at ${ratio}`);
  await shot(page, "fit-" + name + "-loop");
  await page.keyboard.press("Control+l");
}

test("the form fitted at 390 × 844 (a phone, by touch), 768 × 1024, 1366 × 768 and 1920 × 1080: whole, in its places, no sideways panning",
     async (context) => {
  const page = await openPage(context);
  await page.setViewportSize({ width: 1920, height: 1080 });
  const at100 = (await screenPlaces(page)).controls;
  expect(Object.keys(at100).length === placedControls.length, "controls found: " + Object.keys(at100).join(" "));
  await page.close();
  for (const [width, height] of [[768, 1024], [1366, 768], [1920, 1080]]) {
    const fitted = await openPage(context, "", false, false, null);
    await fitted.setViewportSize({ width, height });
    await frames(fitted);
    await fittedCase(fitted, at100, `${width}x${height}`, false);
    expect(fitted.errors.length === 0, fitted.errors.join("; "));
    await fitted.close();
  }
  // A phone: three screen pixels to the CSS pixel, touch; every button of
  // the bars as tall as a finger needs; a tap reaches the form's controls.
  const phone = await launch({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  try {
    const page = await openPage(phone, "", false, false, null);
    await fittedCase(page, at100, "390x844", true);
    await page.tap("#FileMenuTitle");
    const short = await page.evaluate(() => [...document.querySelectorAll("#MenuBar button, #MenuBar select, #ToolBar button, #ToolBar select, #ToolBar input")]
      .filter((b) => b.getClientRects().length && b.getBoundingClientRect().height < 32).map((b) => b.id || b.textContent));
    const reached = await page.evaluate(() => document.querySelectorAll("#FileMenu > button").length);
    expect(short.length === 0 && reached > 5, `bars' controls lower than 32 px: ${short.join(", ")} (items of the file menu: ${reached})`);
    await page.tap("#FileMenuTitle");
    await page.tap("#Text1");
    expect((await focusedId(page)) === "Text1", "a tap focuses a field: " + (await focusedId(page)));
    const box = await page.evaluate(() => document.querySelector("input.channel").id);
    const was = await page.isChecked("#" + box);
    await page.tap("#" + box);
    expect((await page.isChecked("#" + box)) !== was, "a tap ticks a channel box");
    await page.tap("#Option1");
    expect(await page.isChecked("#Option1"), "a tap chooses a law");
    await setStopTime(page, "0,05");
    const before = await runsDone(page);
    await page.tap("#Command1");
    await page.waitForFunction((n) => +(document.body.dataset.runsDone || 0) > n && document.body.dataset.runDepth === "0", before);
    expect((await page.textContent("#Text10")).startsWith("0,05"), "a tap on «Начать» ran to T = 0,05: " + (await page.textContent("#Text10")));
    await shot(page, "fit-390x844-run");
    expect(page.errors.length === 0, page.errors.join("; "));
  } finally {
    await phone.close();
  }
});

test("«Вид → Масштаб»: fitted to the window by default, the window's per cents, applied and remembered; the pictures keep the window's pixels",
     async (context) => {
  const page = await openPage(context, "", false, false, null);
  await page.setViewportSize({ width: 1366, height: 768 });
  await frames(page);
  const items = await page.evaluate(() => [...document.querySelectorAll("#ScaleMenu button")].map((b) => [b.id, b.textContent, b.getAttribute("aria-checked")]));
  expect(JSON.stringify(items) === JSON.stringify([["ScaleFit", "По размеру окна", "true"], ["Scale100", "100 %", "false"],
    ["Scale125", "125 %", "false"], ["Scale150", "150 %", "false"], ["Scale200", "200 %", "false"], ["Scale250", "250 %", "false"]]),
         "the choices: " + JSON.stringify(items));
  expect((await page.textContent("#ScaleMenuTitle")) === "Масштаб", "the title: " + (await page.textContent("#ScaleMenuTitle")));
  const fitted = await screenPlaces(page);
  expect(fitted.scale > 1.2 && fitted.scale < 1.3, "fitted to 1366 x 768: " + fitted.scale);
  // A run's pictures at 100 %.
  await page.click("#ViewMenuTitle");
  await page.click("#ScaleMenuTitle");
  await page.click("#Scale100");
  await maximum(page);
  await setStopTime(page, "0,1");
  await runBy(page, "#Command1");
  const pixels = [await canvasRgb(page, "Picture1"), await canvasRgb(page, "Picture2")];
  const sizes = await page.evaluate(() => [1, 2].map((n) => [document.getElementById("Picture" + n).width, document.getElementById("Picture" + n).height]));
  for (const [percent, scale] of [["200", 2], ["125", 1.25], ["250", 2.5]]) {
    await page.click("#ViewMenuTitle");
    await page.click("#ScaleMenuTitle");
    await page.click("#Scale" + percent);
    await page.waitForFunction(() => localStorage.getItem("orlek2.scale") !== null);
    expect((await page.evaluate(() => localStorage.getItem("orlek2.scale"))) === percent, "remembered: " + percent);
    const p = await screenPlaces(page);
    expect(Math.abs(p.scale - scale) < 1e-9 && Math.abs(p.form[2] - p.form[0] - 797 * scale) < 0.5,
           `${percent} %: the form ${(p.form[2] - p.form[0]).toFixed(1)} px wide at ${p.scale}`);
    if (percent === "200") await shot(page, "scale-200");
    // Each of the picture's pixels a square of whole canvas pixels, the window's.
    const times = Math.ceil(scale);
    for (const n of [1, 2]) {
      const [w, h] = sizes[n - 1];
      const shown = await page.evaluate((id) => [document.getElementById(id).width, document.getElementById(id).height], "Picture" + n);
      expect(shown[0] === w * times && shown[1] === h * times, `${percent} %: Picture${n} has ${shown} pixels for ${w} x ${h}`);
      const big = await canvasRgb(page, "Picture" + n);
      let differ = 0;
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          for (let dy = 0; dy < times; dy += times - 1 || 1) {
            for (let dx = 0; dx < times; dx += times - 1 || 1) {
              const a = ((y * times + dy) * w * times + x * times + dx) * 3, b = (y * w + x) * 3;
              if (big[a] !== pixels[n - 1][b] || big[a + 1] !== pixels[n - 1][b + 1] || big[a + 2] !== pixels[n - 1][b + 2]) ++differ;
            }
          }
        }
      }
      expect(differ === 0, `${percent} %: Picture${n}: ${differ} pixels are not the window's`);
    }
  }
  // The downloads are the window's pictures at any scale.
  const saved = [];
  page.on("download", (d) => saved.push(d));
  await menuItem(page, "FileMenu", "ActionSavePictures");
  for (let i = 0; i < 100 && saved.length < 2; ++i) await page.waitForTimeout(50);
  for (const d of saved) {
    const file = path.join(work, "scaled-" + d.suggestedFilename());
    await d.saveAs(file);
    const size = [fs.readFileSync(file).readUInt32BE(16), fs.readFileSync(file).readUInt32BE(20)];
    const want = sizes[d.suggestedFilename().includes("animation") ? 0 : 1];
    expect(size.join(" ") === want.join(" "), `${d.suggestedFilename()} is ${size.join(" x ")}, the window's ${want.join(" x ")}`);
  }
  // Remembered on the next visit, with its mark; in English; back to fitting.
  const again = await openPage(context, "", true);
  await again.setViewportSize({ width: 1366, height: 768 });
  await frames(again);
  expect((await screenPlaces(again)).scale === 2.5 && (await again.getAttribute("#Scale250", "aria-checked")) === "true",
         "250 % on the next visit");
  await again.selectOption("#LanguageBox", "en");
  expect((await again.textContent("#ScaleMenuTitle")) === "Scale" && (await again.textContent("#ScaleFit")) === "Fit to window",
         "in English: " + (await again.textContent("#ScaleMenuTitle")) + ", " + (await again.textContent("#ScaleFit")));
  await again.click("#ViewMenuTitle");
  await again.click("#ScaleMenuTitle");
  await again.click("#ScaleFit");
  expect(Math.abs((await screenPlaces(again)).scale - fitted.scale) < 1e-9, "fitted again");
  expect((await again.evaluate(() => localStorage.getItem("orlek2.scale"))) === "fit", "fitting remembered");
  await again.close();
  await page.close();
});

// ---------------------------------------------------------------------------
// Installable, offline.

// A static server of a copy of the page on 127.0.0.1, as a school's would
// serve it; down, it answers nothing (the connection is cut).
async function serveCopy() {
  const dir = fs.mkdtempSync(path.join(work, "served-"));
  for (const f of fs.readdirSync(pageDir)) fs.copyFileSync(path.join(pageDir, f), path.join(dir, f));
  const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml",
                  ".png": "image/png", ".webmanifest": "application/manifest+json" };
  const served = { dir, down: false, requests: [] };
  served.server = http.createServer((request, response) => {
    if (served.down) {
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
    served.requests.push(name);
    const file = path.join(dir, path.basename(name));
    if (name.includes("/") || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => served.server.listen(0, "127.0.0.1", resolve));
  served.url = `http://127.0.0.1:${served.server.address().port}/index.html`;
  return served;
}

// The names of the files in the page's caches, by cache.
const cachedFiles = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.replace(/^.*\//, "")).sort();
  }
  return out;
});

test("served over http from 127.0.0.1: installable; after one visit it reloads and runs with the server down; a new build is taken",
     async (context) => {
  // From a disk: no manifest, no worker.
  const local = await openPage(context);
  expect((await local.evaluate(() => [!!document.querySelector("link[rel=manifest]"), !!navigator.serviceWorker && !!navigator.serviceWorker.controller]))
    .every((x) => !x), "a page from a disk has a manifest or a worker");
  await local.close();
  const served = await serveCopy();
  try {
    const page = await openPage(context, "", false, false, "100", served.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller);
    // Installable as an app: the manifest, its icons, the worker.
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send("Page.getAppManifest");
    const installability = await cdp.send("Page.getInstallabilityErrors");
    await cdp.detach();
    const m = JSON.parse(manifest.data || "{}");
    expect(manifest.errors.length === 0 && m.name === "Orlek2" && m.display === "standalone" && m.start_url &&
           m.icons.some((i) => i.type === "image/png" && i.sizes === "512x512") && m.icons.some((i) => i.src === "orlek2.svg"),
           "the manifest: " + manifest.data + " " + JSON.stringify(manifest.errors));
    expect(installability.installabilityErrors.length === 0,
           "not installable: " + JSON.stringify(installability.installabilityErrors));
    // The cache holds the page's own files, all of them, and nothing else.
    const pageFiles = fs.readdirSync(pageDir).filter((f) => f !== "orlek2-sw.js").sort();
    const cached = await cachedFiles(page);
    expect(Object.keys(cached).length === 1 && JSON.stringify(Object.values(cached)[0]) === JSON.stringify(pageFiles),
           "cached: " + JSON.stringify(cached) + ", the page's: " + pageFiles.join(" "));
    // The server down: an experiment's link reloads and runs.
    served.down = true;
    const asked = served.requests.length;
    await page.goto(served.url + "?mode=wl&until=0,1&run=1");
    await page.waitForFunction(() => document.body.dataset.ready === "1" && +(document.body.dataset.runsDone || 0) >= 1 &&
                               document.body.dataset.runDepth === "0", null, { timeout: 60000 });
    expect((await page.textContent("#Text10")).startsWith("0,1"), "ran to T = 0,1 offline: " + (await page.textContent("#Text10")));
    expect(served.requests.length === asked, "asked the server while down: " + served.requests.slice(asked).join(" "));
    await shot(page, "offline");
    const errors = page.errors.filter((e) => !/Failed to load resource|net::ERR/.test(e));
    expect(errors.length === 0, errors.join("; "));
    // A new build of the page: the next visit takes it, the old cache goes.
    served.down = false;
    fs.writeFileSync(path.join(served.dir, "index.html"),
                     fs.readFileSync(path.join(served.dir, "index.html"), "utf8").replace("<title>Orlek2</title>", "<title>Orlek2 (new)</title>"));
    execFileSync(process.execPath, [path.join(sourceDir, "web", "make_service_worker.js"), path.join(sourceDir, "web", "page", "orlek2-sw.js"),
                                    served.dir, ...JSON.parse(/const kFiles = (\[.*\]);/.exec(fs.readFileSync(path.join(pageDir, "orlek2-sw.js"), "utf8"))[1])]);
    // The visit that finds the new worker is still the old page's; the
    // browser installs the new one after it, and the next visit is new.
    await page.goto(served.url);
    let now = {};
    for (let i = 0; i < 100; ++i) {
      now = await cachedFiles(page);
      if (Object.keys(now).length === 1 && Object.keys(now)[0] !== Object.keys(cached)[0]) break;
      await page.waitForTimeout(100);
    }
    expect(Object.keys(now).length === 1 && Object.keys(now)[0] !== Object.keys(cached)[0], "the caches: " + Object.keys(now).join(", "));
    await page.goto(served.url);
    expect((await page.title()) === "Orlek2 (new)", "the new page not taken: " + (await page.title()));
    await page.close();
  } finally {
    served.server.close();
    served.server.closeAllConnections();
  }
});

// ---------------------------------------------------------------------------

const context = await launch();
let passed = 0, failed = 0, skipped = 0;
for (const t of tests) {
  if (speedOnly || (only && !t.name.includes(only))) continue;
  const start = Date.now();
  try {
    await t.body(context);
    ++passed;
    console.log(`PASS  ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (e) {
    if (e instanceof Skip) {
      ++skipped;
      console.log(`SKIP  ${t.name}: ${e.message}`);
    } else {
      ++failed;
      console.log(`FAIL  ${t.name}: ${e.message}`);
    }
    for (const p of context.pages()) await p.close();
  }
}
if (!only || speedOnly) await measureSpeeds(context);
await context.close();
fs.rmSync(work, { recursive: true, force: true });
if (speeds.page && speeds.desktop) {
  console.log(`speed at «Максимальная», defaults to T = 1: page ${speeds.page.toFixed(2)}, desktop ${speeds.desktop.toFixed(2)} ` +
              `model seconds per wall second; page/desktop = ${(speeds.page / speeds.desktop).toFixed(2)}`);
}
if (speeds.size) console.log(`the page's files: ${speeds.size} bytes gzipped`);
if (speeds.statedBound) console.log(`README.md: the page at «Максимальная» at least ${speeds.statedBound} of the window's`);
for (const language of ["ru", "en"]) {
  if (speeds["told " + language]) console.log(`a default run to T = 1 (${language}): ${speeds["told " + language]}`);
}
if (platformTrig || platformTrigInPictures) {
  console.log("the core or the views call the platform's sin/cos/tan/atan: differences where they are in play are skipped");
}
console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed ? 1 : 0);
