// The browser build played by headless Chromium, as a player would: what is
// checked is read from the pixels on screen (the canvas's place and scale
// taken from the page), from the browser's own audio state and from the
// site's storage. Every wait has a deadline; nothing waits a fixed time.
//
//   node e2e.mjs SITE_DIR [SHOTS_DIR]
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";

const site = path.resolve(process.argv[2] || "build-web");
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

// ---- a static server for the site -------------------------------------------------
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".css": "text/css", ".png": "image/png", ".data": "application/octet-stream", ".txt": "text/plain" };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
  const file = path.join(site, name);
  if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

// ---- reporting ----------------------------------------------------------------------
let failed = false;
const say = (text) => console.log(`[web] ${text}`);
class Failure extends Error {}
function fail(text) {
  throw new Failure(text);
}
async function until(what, deadlineMs, probe) {
  const end = Date.now() + deadlineMs;
  let last;
  for (;;) {
    last = await probe();
    if (last && last.ok) return last;
    if (Date.now() > end) fail(`${what} (last seen: ${JSON.stringify(last && last.seen)})`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// ---- the game's geometry, in its own 640 × 480 pixels -------------------------------
const BRIGHT_BLUE = [53, 142, 238]; // the lit rung
const MID_BLUE = [66, 107, 204]; // the clock digits and the result message
const LIGHT_BLUE = [128, 171, 223]; // the question and answers
const plates = { A: [166, 395, 102, 21], B: [362, 396, 102, 21], C: [203, 424, 102, 21], D: [325, 424, 102, 21] };
const NEW_GAME = [41, 470], FIFTY = [36, 38], AUDIENCE = [36, 118], BLANK = [300, 250];
const CLOCK = [7, 388, 46, 421], QUESTION = [129, 362, 497, 379], MESSAGE = [160, 160, 412, 200];
const rungBox = (n) => [600, 282 - 12 * (n - 1), 636, 290 - 12 * (n - 1)];
const BAR_X = [226, 264, 303, 342];
// The settings page's form, 182 × 104.
const FULL_SCREEN_BOX = [24, 32], MUSIC_BOX = [24, 56], SAVE = [132, 80];

// ---- the screen as the player sees it -------------------------------------------------
// A screenshot and the canvas's place in it: game pixel (x, y) is read at the
// centre of the screen pixels it covers, whatever the scale.
class Screen {
  constructor(png, rect, width, dpr) {
    Object.assign(this, { png, rect, dpr, f: rect.width / width });
  }
  at(x, y) {
    const sx = Math.floor((this.rect.x + (x + 0.5) * this.f) * this.dpr);
    const sy = Math.floor((this.rect.y + (y + 0.5) * this.f) * this.dpr);
    const i = (sy * this.png.width + sx) * 4;
    return [this.png.data[i], this.png.data[i + 1], this.png.data[i + 2]];
  }
  // How many game pixels of [x0, y0, x1, y1) are near the colour (and,
  // given another screen, differ from it there).
  count([x0, y0, x1, y1], colour, tol = 24, unlike = null) {
    let n = 0;
    for (let y = y0; y < y1; y++)
      for (let x = x0; x < x1; x++) {
        const p = this.at(x, y);
        if (p.every((v, k) => Math.abs(v - colour[k]) <= tol) && (!unlike || !sameColour(p, unlike.at(x, y)))) n++;
      }
    return n;
  }
  changed([x0, y0, x1, y1], other) {
    let n = 0;
    for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) if (!sameColour(this.at(x, y), other.at(x, y))) n++;
    return n;
  }
  // 1 to 15: the rung whose row is mostly the lit colour; 0 for none.
  litRung() {
    for (let n = 1; n <= 15; n++) if (this.count(rungBox(n), BRIGHT_BLUE, 30) >= 150) return n;
    return 0;
  }
  barHeights() {
    return BAR_X.map((x) => {
      let n = 0;
      for (let y = 149; y < 204; y++) if (this.at(x, y)[2] >= 120) n++;
      return n;
    });
  }
  // Plate pixels clearly green (the right answer shown after a loss).
  green(letter) {
    const [x, y, w, h] = plates[letter];
    let n = 0;
    for (let yy = y; yy < y + h; yy++)
      for (let xx = x; xx < x + w; xx++) {
        const [r, g, b] = this.at(xx, yy);
        if (g > r + 40 && g > b + 40) n++;
      }
    return n;
  }
}
const sameColour = (a, b) => a.every((v, k) => Math.abs(v - b[k]) <= 8);

// ---- a page of the site -----------------------------------------------------------------
class Page {
  constructor(page, width) {
    this.page = page;
    this.width = width;
    this.errors = [];
    page.on("pageerror", (e) => this.errors.push(String(e)));
    page.on("console", (m) => m.type() === "error" && this.errors.push(m.text()));
    page.on("requestfailed", (r) => this.errors.push(`failed to load ${r.url()}`));
  }
  static async open(browser, url, width, viewport) {
    const page = await browser.newPage();
    if (viewport) await page.setViewport(viewport);
    const p = new Page(page, width);
    p.cdp = await page.createCDPSession();
    // Every timer the page sets is counted: a page at rest sets few.
    await page.evaluateOnNewDocument(() => {
      window.zkTimers = 0;
      const set = window.setTimeout;
      window.setTimeout = function (...args) {
        window.zkTimers++;
        return set.apply(this, args);
      };
    });
    await page.goto(base + url, { waitUntil: "load" });
    return p;
  }
  // Reads page state through the protocol: unlike page.evaluate, it is no
  // user gesture, so the browser's autoplay rules stay as a player meets them.
  async read(expression) {
    const r = await this.cdp.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) fail(`page script failed: ${r.exceptionDetails.text} in ${expression}`);
    return r.result.value;
  }
  async screen() {
    const rect = await this.read(
      "(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; })()");
    const dpr = await this.read("window.devicePixelRatio");
    const png = PNG.sync.read(Buffer.from(await this.page.screenshot({ encoding: "base64" }), "base64"));
    return new Screen(png, rect, this.width, dpr);
  }
  async shot(name) {
    if (shots) await this.page.screenshot({ path: path.join(shots, `${name}.png`) });
  }
  async point([x, y]) {
    const s = await this.screen();
    return [s.rect.x + (x + 0.5) * s.f, s.rect.y + (y + 0.5) * s.f];
  }
  async click(at) {
    const [x, y] = await this.point(at);
    await this.page.mouse.click(x, y);
  }
  // The pointer onto the bare window, where it lights no button.
  async rest() {
    const [x, y] = await this.point(BLANK);
    await this.page.mouse.move(x, y);
  }
  async tap(at) {
    const [x, y] = await this.point(at);
    await this.page.touchscreen.tap(x, y);
  }
  // The screen once `test` holds for it.
  async waitScreen(what, deadlineMs, test) {
    const r = await until(what, deadlineMs, async () => {
      const s = await this.screen();
      const seen = test(s);
      return { ok: seen === true || (seen && seen.ok), seen, s };
    });
    return r.s;
  }
  noErrors(when) {
    if (this.errors.length) fail(`${when}: the page reported errors: ${this.errors.join(" | ")}`);
  }
}

// The loudest sample the page's audio has sent to the speakers since the
// probe went in, and when the first and the last audible buffer were made,
// read from SDL's sound node.
const AUDIO_PROBE = `(() => {
  const a = Module.SDL2 && Module.SDL2.audio;
  if (!a || !a.scriptProcessorNode) return false;
  if (!window.zkPeak) {
    window.zkPeak = { peak: 0 };
    const node = a.scriptProcessorNode, play = node.onaudioprocess;
    node.onaudioprocess = (e) => {
      play(e);
      let peak = 0;
      for (let c = 0; c < e.outputBuffer.numberOfChannels; c++)
        for (const v of e.outputBuffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));
      const p = window.zkPeak;
      p.peak = Math.max(p.peak, peak);
      if (peak >= 0.02) {
        p.firstLoudAt = p.firstLoudAt || performance.now();
        p.lastLoudAt = performance.now();
      }
    };
  }
  return true;
})()`;
const ENDED_TEXT = "(() => { const e = document.getElementById('konec'); return e && !e.hidden ? e.innerText : ''; })()";
const AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";

// Question n once "Dobře ..." has gone and its answers show.
const settled = (p, start, n) =>
  p.waitScreen(`question ${n} settles`, 6000, (s) => ({ ok: s.count(MESSAGE, MID_BLUE, 24, start) <= 5 && s.litRung() === n }));

async function startScreen(p, what) {
  const s = await p.waitScreen(`${what}: the start screen with rung 1 lit`, 30000, (s) => ({ ok: s.litRung() === 1, rung: s.litRung() }));
  p.noErrors(what);
  return s;
}

// ---- the checks -------------------------------------------------------------------------
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: ["--no-sandbox", "--autoplay-policy=document-user-activation-required", "--lang=cs-CZ"],
});
const checks = [];
const check = (name, run) => checks.push({ name, run });

check("a game: start, sound on the first click, the clock, a lifeline, right and wrong answers", async () => {
  const p = await Page.open(browser, "index.html", 640, { width: 1300, height: 1000 });
  const start = await startScreen(p, "the game's page");
  const rect = start.rect;
  if (rect.width !== 1280 || rect.height !== 960) fail(`the canvas is ${rect.width} × ${rect.height}, not 1280 × 960 (scale 2 of 1300 × 1000)`);
  if (Math.abs(rect.x - 10) > 1 || Math.abs(rect.y - 20) > 1) fail(`the canvas is not centred: at ${rect.x}, ${rect.y}`);
  if ((await p.read("document.title")) !== "Zlatoklas III") fail("the page's title is not Zlatoklas III");
  say(`ok: start screen drawn at scale 2, centred, rung 1 lit`);
  await p.shot("game-1300x1000");

  // At rest only the clock's text changes, once a second: the page must sleep
  // between, not spin from one turn of its loop to the next. (Watched for a
  // fixed span on purpose: it counts what does not happen.)
  const timers0 = await p.read("window.zkTimers");
  await new Promise((r) => setTimeout(r, 3000));
  const timers = (await p.read("window.zkTimers")) - timers0;
  if (timers > 12) fail(`the page at rest set ${timers} timers in 3 s; it should wake about once a second`);
  say(`ok: the page at rest woke ${timers} times in 3 s`);

  if (!(await p.read(AUDIO_PROBE))) fail("the game opened no Web Audio output");
  const before = await p.read(AUDIO_STATE);
  if (before === "running") fail("Web Audio runs before any click or key");
  await p.click(BLANK);
  await until("Web Audio running after the first click", 5000, async () => {
    const state = await p.read(AUDIO_STATE);
    return { ok: state === "running", seen: state };
  });
  await until("the intro music heard after the first click", 5000, async () => {
    const peak = await p.read("window.zkPeak.peak");
    return { ok: peak >= 0.05, seen: peak };
  });
  say(`ok: Web Audio was ${before} until the first click, then running, and the intro music plays`);

  await p.click(NEW_GAME);
  const clock1 = await p.waitScreen("New game shows the question and the clock", 5000, (s) => {
    const words = s.count(QUESTION, LIGHT_BLUE, 40, start), digits = s.count(CLOCK, MID_BLUE, 40, start);
    return { ok: words >= 30 && digits >= 20, words, digits };
  });
  await p.waitScreen("the clock counts down", 4000, (s) => ({ ok: s.changed(CLOCK, clock1) >= 20, changed: s.changed(CLOCK, clock1) }));
  say("ok: New game writes the question and the clock counts");

  await p.click(AUDIENCE);
  const poll = await p.waitScreen("the audience's poll: one tall bar and three short", 6000, (s) => {
    const h = s.barHeights(), sorted = [...h].sort((a, b) => a - b);
    return { ok: sorted[3] >= 40 && sorted[2] <= 12 && sorted[0] >= 3, bars: h };
  });
  const heights = poll.barHeights();
  const favoured = "ABCD"[heights.indexOf(Math.max(...heights))];
  say(`ok: the audience lifeline shows bars ${heights.join(" ")}: it favours ${favoured}`);
  await p.click(plates[favoured].slice(0, 2).map((v, k) => v + plates[favoured][k + 2] / 2));
  let screen = await p.waitScreen("the right answer lights rung 2", 8000, (s) => ({ ok: s.litRung() === 2, rung: s.litRung() }));
  await p.rest();
  await settled(p, start, 2);
  say(`ok: ${favoured} was right and rung 2 is lit`);

  await p.click(FIFTY);
  await p.rest();
  screen = await p.waitScreen("50:50 leaves two answers", 4000, (s) => {
    const shown = Object.keys(plates).filter((k) => {
      const [x, y] = plates[k];
      return s.count([x + 28, y + 3, x + 92, y + 19], LIGHT_BLUE, 40, start) >= 5;
    });
    return { ok: shown.length === 2, shown };
  });
  say("ok: 50:50 left two answers");

  // Answer on with the first answer shown until one is wrong.
  for (let rung = 2; ; ) {
    const shown = Object.keys(plates).filter((k) => {
      const [x, y] = plates[k];
      return screen.count([x + 28, y + 3, x + 92, y + 19], LIGHT_BLUE, 40, start) >= 5;
    });
    if (!shown.length) fail(`question ${rung} shows no answer`);
    const [x, y, w, h] = plates[shown[0]];
    await p.click([x + w / 2, y + h / 2]);
    await p.rest();
    const after = await p.waitScreen(`answer ${shown[0]} at rung ${rung} judged`, 10000, (s) => {
      const lit = s.litRung(), lost = s.count(MESSAGE, MID_BLUE, 24, start);
      return { ok: lit === rung + 1 || lost >= 100, lit, lost };
    });
    if (after.litRung() === rung + 1) {
      rung++;
      if (rung > 15) fail("the game was won by chance; no wrong answer seen");
      await p.rest();
      screen = await settled(p, start, rung);
      continue;
    }
    const green = await p.waitScreen("the right answer's plate lit green after the loss", 4000, (s) => {
      const g = Object.fromEntries(Object.keys(plates).map((k) => [k, s.green(k)]));
      const lit = Object.keys(g).filter((k) => g[k] >= 200);
      return { ok: lit.length === 1 && lit[0] !== shown[0], green: g };
    });
    if (green.litRung() !== rung) fail(`the wrong answer moved the ladder from rung ${rung}`);
    say(`ok: ${shown[0]} was wrong at rung ${rung}: "Prohrál jsi ..." and the right plate green`);
    await p.shot("game-lost");
    break;
  }
  p.noErrors("the game");
  await p.page.close();
});

check("the settings page saves; the game honours it on its next load; KONEC ends it after its sound", async () => {
  const s = await Page.open(browser, "nastaveni.html", 182, { width: 800, height: 600 });
  // Drawn once its picture covers the canvas, where the bare page shows its navy.
  const shown = await s.waitScreen("the settings form drawn", 30000, (sc) => {
    const bare = sc.count([0, 0, 182, 104], [0, 0, 64], 4);
    return { ok: bare < 1000, bare };
  });
  if ((await s.read("document.title")) !== "Zlatoklas III – nastavení") fail("the settings page's title is wrong");
  await s.shot("settings-800x600");
  await s.click(FULL_SCREEN_BOX);
  await s.click(MUSIC_BOX);
  await s.waitScreen("both boxes changed", 3000, (sc) => ({
    ok: sc.changed([16, 24, 33, 41], shown) >= 1 && sc.changed([16, 48, 33, 65], shown) >= 1 }));
  await s.click(SAVE);
  await until("the settings page's closing words", 5000, async () => {
    const text = await s.read("(() => { const e = document.getElementById('konec'); return e && !e.hidden ? e.innerText : ''; })()");
    return { ok: text.includes("Nastavení je zavřené"), seen: text };
  });
  const stored = await s.read(`new Promise((done) => {
    const open = indexedDB.open("/settings");
    open.onsuccess = () => {
      const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/settings/setup.dat");
      get.onsuccess = () => done(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => done(null);
    };
    open.onerror = () => done(null);
  })`);
  const text = stored ? String.fromCharCode(...stored) : null;
  if (text !== "1,0\r\n") fail(`the site's storage holds ${JSON.stringify(text)}, not "1,0\\r\\n"`);
  s.noErrors("the settings page");
  say('ok: the settings page stored "1,0\\r\\n" and closed with Czech words');
  await s.page.close();

  const p = await Page.open(browser, "index.html", 640, { width: 1300, height: 1000 });
  await startScreen(p, "the game's page after saving");
  if (!(await p.read(AUDIO_PROBE))) fail("the game opened no Web Audio output");
  await p.click(BLANK);
  await until("Web Audio running after the first click", 5000, async () => {
    const state = await p.read(AUDIO_STATE);
    return { ok: state === "running", seen: state };
  });
  await until("the page full screen after the first click", 5000, async () => {
    const full = await p.read("!!document.fullscreenElement");
    return { ok: full, seen: full };
  });
  // Music off: a second and a half of audio output after the click is silence.
  const sampled = await p.read("new Promise((done) => { const t0 = Module.SDL2.audioContext.currentTime; (function wait() { if (Module.SDL2.audioContext.currentTime - t0 >= 1.5) done(window.zkPeak.peak); else setTimeout(wait, 50); })(); })");
  if (sampled !== 0) fail(`music off, but the page played sound (peak ${sampled})`);
  await startScreen(p, "the game in full screen");
  say("ok: the game honoured the saved settings: full screen on the first click, no music");

  // KONEC from the keyboard: End's sound, in the silence music off leaves,
  // plays to its end before the page gives way to its closing words.
  const pressed = await p.read("performance.now()");
  await p.page.keyboard.press("Escape");
  await until("KONEC leaves the closing page", 8000, async () => {
    const text = await p.read(ENDED_TEXT);
    return { ok: text.includes("Hra skončila") && text.includes("Hrát znovu"), seen: text };
  });
  const sound = await p.read("({ ...window.zkPeak, endedAt: Module.zkEndedAt })");
  if (!(sound.firstLoudAt > pressed)) fail(`End's sound was not heard before the game ended (${JSON.stringify(sound)})`);
  if (!(sound.lastLoudAt < sound.endedAt)) fail(`End's sound still played after the page ended (${JSON.stringify(sound)})`);
  say(`ok: Escape (KONEC): End's sound played for ${(sound.lastLoudAt - sound.firstLoudAt).toFixed(0)} ms, then the Czech closing page`);
  p.noErrors("the game after saving");
  await p.page.close();
});

check("a narrow touch screen: the canvas fits and a tap is a click", async () => {
  const p = await Page.open(await browser.createBrowserContext(), "index.html", 640, { width: 412, height: 800, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
  const start = await startScreen(p, "the game on a narrow screen");
  const { rect } = start;
  if (rect.width > 412 || rect.width < 400) fail(`the canvas is ${rect.width} wide on a 412-wide screen`);
  const backing = await p.read("document.getElementById('canvas').width");
  if (backing !== 1280) fail(`the canvas holds ${backing} pixels across, not 1280 for a device pixel ratio of 2.625`);
  await p.shot("game-412x800");
  await p.tap(NEW_GAME);
  await p.waitScreen("a tap on NOVÁ HRA starts the clock", 5000, (s) => ({ ok: s.count(CLOCK, MID_BLUE, 40, start) >= 20 }));
  say(`ok: on a 412-wide screen the canvas is ${rect.width} wide (drawn at scale 2), and a tap started a game`);

  // The page follows the browser's window (a tablet turned, a window made
  // larger): at 1000 × 800 and one device pixel per CSS pixel, the game is
  // drawn anew at scale 1, clock and all.
  await p.page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 1, isMobile: true, hasTouch: true });

  const wide = await p.waitScreen("the game drawn anew at 640 × 480 in a 1000 × 800 window", 5000, (s) => ({
    ok: s.rect.width === 640 && s.rect.height === 480 && s.litRung() === 1 && s.count(CLOCK, MID_BLUE, 40) >= 20,
    rect: s.rect, rung: s.litRung(), digits: s.count(CLOCK, MID_BLUE, 40) }));
  await p.shot("game-resized-1000x800");
  const across = await p.read("document.getElementById('canvas').width");
  if (across !== 640) fail(`after the resize the canvas holds ${across} pixels across, not 640`);
  say(`ok: resized to 1000 × 800 the canvas is 640 × 480 at (${wide.rect.x}, ${wide.rect.y}), drawn anew`);
  p.noErrors("the narrow screen");
  await p.page.close();
});

for (const { name, run } of checks) {
  try {
    await run();
    say(`passed: ${name}`);
  } catch (e) {
    failed = true;
    say(`FAILED: ${name}: ${e instanceof Failure ? e.message : e.stack}`);
  }
}
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
