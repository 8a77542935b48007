// Figures of the browser build in headless Chromium (not a test): time from
// navigation to the first drawn frame, what the game's page downloads (plain
// and gzipped), and the browser's CPU at rest on the start screen beside the
// same browser on a blank page.
//
//   node bench.mjs SITE_DIR [SECONDS]
import { createRequire } from "node:module";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { execFileSync } from "node:child_process";

const require = createRequire(new URL("../../tests/web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");
const site = path.resolve(process.argv[2] || "build-web");
const seconds = Number(process.argv[3] || 20);
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";

const server = http.createServer((req, res) => {
  const name = new URL(req.url, "http://x").pathname.replace(/^\/+/, "") || "index.html";
  const file = path.join(site, name);
  if (!file.startsWith(site) || !fs.existsSync(file)) return res.writeHead(404).end();
  const type = { ".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html" }[path.extname(file)];
  res.writeHead(200, type ? { "Content-Type": type } : {});
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

// CPU seconds used so far by a process and all its descendants.
function treeCpuSeconds(pid) {
  const hz = Number(execFileSync("getconf", ["CLK_TCK"]).toString());
  const children = new Map();
  for (const d of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const ppid = Number(fields[1]);
      const ticks = Number(fields[11]) + Number(fields[12]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push({ pid: Number(d), ticks });
      if (Number(d) === pid) children.set(-1, [{ pid, ticks }]);
    } catch {}
  }
  let total = 0;
  const walk = (p) => (children.get(p) || []).forEach((c) => ((total += c.ticks), walk(c.pid)));
  total += (children.get(-1) || [{ ticks: 0 }])[0].ticks;
  walk(pid);
  return total / hz;
}

async function restingCpu(url) {
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
    args: ["--no-sandbox", "--autoplay-policy=document-user-activation-required"] });
  const page = await browser.newPage();
  await page.setViewport({ width: 1300, height: 1000 });
  // Every picture the page puts on its canvas is counted.
  await page.evaluateOnNewDocument(() => {
    window.zkFrames = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.zkFrames++;
      return put.apply(this, args);
    };
  });
  await page.goto(url, { waitUntil: "load" });
  await new Promise((r) => setTimeout(r, 3000)); // the page settles
  const pid = browser.process().pid;
  const f0 = await page.evaluate("window.zkFrames");
  const c0 = treeCpuSeconds(pid), t0 = Date.now();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const used = treeCpuSeconds(pid) - c0, wall = (Date.now() - t0) / 1000;
  const frames = (await page.evaluate("window.zkFrames")) - f0;
  await browser.close();
  return { cpu: (100 * used) / wall, framesPerSecond: frames / wall };
}

// ---- first frame and download ----------------------------------------------------------
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: ["--no-sandbox"] });
const page = await browser.newPage();
await page.setViewport({ width: 1300, height: 1000 });
const fetched = new Set();
page.on("requestfinished", (r) => r.url().startsWith(base) && fetched.add(new URL(r.url()).pathname.replace(/^\/+/, "")));
await page.goto(base + "index.html", { waitUntil: "load" });
await page.waitForFunction("Module.zkFirstFrameMs", { timeout: 60000 });
const firstFrame = await page.evaluate("Module.zkFirstFrameMs");
await browser.close();
let plain = 0, gzipped = 0;
const rows = [];
for (const name of [...fetched].sort()) {
  const bytes = fs.readFileSync(path.join(site, name));
  const gz = zlib.gzipSync(bytes, { level: 9 }).length;
  plain += bytes.length;
  gzipped += gz;
  rows.push(`  ${name.padEnd(16)} ${String(bytes.length).padStart(9)} ${String(gz).padStart(9)}`);
}

const blank = await restingCpu("about:blank");
const game = await restingCpu(base + "index.html");
server.close();

const kb = (n) => (n / 1024).toFixed(0) + " KiB";
console.log("Zlatoklas III in headless Chromium");
console.log(`navigation to first drawn frame: ${firstFrame.toFixed(0)} ms`);
console.log(`downloaded by the game's page: ${kb(plain)} plain, ${kb(gzipped)} gzipped`);
console.log("  file                 bytes   gzipped");
rows.forEach((r) => console.log(r));
console.log(`browser CPU over ${seconds} s at rest (% of one core): blank page ${blank.cpu.toFixed(2)}, start screen ${game.cpu.toFixed(2)}`);
console.log(`frames put on the canvas at rest: ${game.framesPerSecond.toFixed(2)} a second`);
