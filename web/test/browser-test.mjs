// Plays the web build in headless Chromium as a phone's player would: the page from a server on 127.0.0.1, a
// phone-sized viewport with touch, Play and a hop tapped with touch events, then the bot playing a level through and
// a reload that finds the saved level. The game's console journal, one summary line at each change of state
// ("summary frames=N time=S state=NAME level=L infinite=0|1 score=N best=B"), tells where the game stands.
//
//   node web/test/browser-test.mjs SITE [--shots DIR]
//
// SITE is the folder scripts/web writes (build/web/site). With --shots, pictures of the menu, the run and the game
// over at 390x844 and 1280x800 go to DIR. Chromium is the one on PATH, or HOPWAY_CHROMIUM. Where it cannot start, the
// test says so and passes: it is skipped, not failed. Prints "N passed, N failed".
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

const args = process.argv.slice(2);
const site = resolve(args[0] ?? "build/web/site");
const shotsAt = args.indexOf("--shots");
const shots = shotsAt >= 0 ? resolve(args[shotsAt + 1]) : null;

// Long enough for a slow machine drawing in software; the checks wait for lines, not for the clock.
const kLineTimeout = 180_000;
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kDesktop = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: true };

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

/** Serves the site's files on 127.0.0.1, on a port the system picks. */
function serve(root) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://127.0.0.1").pathname;
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    if (!file.startsWith(root) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "content-type": kTypes[extname(file)] ?? "application/octet-stream" });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

function chromium() {
  if (process.env.HOPWAY_CHROMIUM) return process.env.HOPWAY_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    return null;
  }
}

/** Chromium with the flags a closed, GPU-less machine needs, on a profile of its own. */
async function launch(profile) {
  const flags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 // WebGL drawn in software, as a machine without a GPU has it, for this page that we trust.
                 "--enable-unsafe-swiftshader"];
  // Chromium refuses to run as root inside its sandbox; only then is the sandbox turned off.
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args: flags });
}

/** A page whose console lines are kept, with a way to wait for one. */
async function openPage(context, viewport) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const times = [];  // when each line came
  const waiting = [];
  page.on("console", (message) => {
    const text = message.text();
    lines.push(text);
    times.push(Date.now());
    if (process.env.HOPWAY_BROWSER_LOG) console.log(`  [page] ${text}`);
    for (const wait of waiting.splice(0)) if (!wait(text)) waiting.push(wait);
  });
  page.on("pageerror", (error) => lines.push(`page error: ${error.message}`));
  /** The first line since the `from`th (since the page opened, unless given) that `test` accepts. */
  page.waitForLine = (test, from = 0, timeout = kLineTimeout) => {
    const seen = lines.slice(from).find(test);
    if (seen) return Promise.resolve(seen);
    return new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new Error(`no such line within ${timeout / 1000} s; the page said:\n` +
                                                    lines.slice(-20).join("\n"))), timeout);
      waiting.push((text) => {
        if (!test(text)) return false;
        clearTimeout(timer);
        done(text);
        return true;
      });
    });
  };
  page.lines = lines;
  page.timeOf = (line) => times[lines.lastIndexOf(line)];
  return page;
}

function summary(line) {
  const parts = /^summary frames=(\d+) time=([\d.]+) state=(\w+) level=(\d+) infinite=([01]) score=(\d+) best=(\d+)$/
      .exec(line);
  if (!parts) return null;
  return { frames: +parts[1], time: +parts[2], state: parts[3], level: +parts[4], infinite: parts[5] === "1",
           score: +parts[6], best: +parts[7] };
}
const isSummary = (test) => (line) => { const s = summary(line); return s !== null && test(s); };
const firstFrame = (line) => line.startsWith("first frame after ");

async function tap(page, x, y) {
  await page.touchscreen.tap(Math.round(x), Math.round(y));
}

async function shoot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}

// Play sits in the middle of the menu, a little above the centre.
const kPlay = { x: 0.5, y: 0.45 };
// Each half of the screen sends the hero one lane that way; the upper middle is clear of the buttons.
const kHop = { left: { x: 0.25, y: 0.35 }, right: { x: 0.75, y: 0.35 } };

/** Opens the page in a browser context of its own (its own local storage), and waits for the first frame. */
async function start(browser, viewport, query, storage = {}) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, viewport);
  page.context = context;
  // Saves the page finds as if an earlier visit had left them.
  await page.evaluateOnNewDocument((texts) => {
    for (const [key, text] of Object.entries(texts)) localStorage.setItem(key, text);
  }, storage);
  page.opened = Date.now();
  await page.goto(`${origin}/${query}`);
  page.firstFrameLine = await page.waitForLine(firstFrame);
  return page;
}

/** Waits for the page to draw `count` frames: the game runs one frame in each. */
function frames(page, count) {
  return page.evaluate((count) => new Promise((done) => {
    const next = () => (--count > 0 ? requestAnimationFrame(next) : done());
    requestAnimationFrame(next);
  }), count);
}

/** Taps Play until the run starts (taps while the opening transition plays are not taken), and lets the finger go. */
async function tapPlay(page, viewport) {
  for (let attempt = 0; attempt < 20; ++attempt) {
    const from = page.lines.length;
    await tap(page, viewport.width * kPlay.x, viewport.height * kPlay.y);
    await frames(page, 30);
    const started = page.lines.slice(from).find(isSummary((s) => s.state !== "IDLE"));
    if (started) return summary(started);
  }
  throw new Error("Play was never taken");
}

let origin;
const results = [];
async function check(name, body) {
  // HOPWAY_BROWSER_ONLY=WORD runs only the checks whose name holds it (with HOPWAY_BROWSER_LOG=1: the page's lines).
  if (process.env.HOPWAY_BROWSER_ONLY && !name.includes(process.env.HOPWAY_BROWSER_ONLY)) return;
  const started = Date.now();
  try {
    await body();
    results.push(true);
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.push(false);
    console.log(`FAIL ${name}\n  ${String(error.stack ?? error).split("\n").join("\n  ")}`);
  }
}

async function main() {
  if (!statSync(join(site, "hopway.wasm"), { throwIfNoEntry: false })) {
    console.log(`browser test: no web build in ${site} (scripts/web makes it)`);
    process.exit(1);
  }
  if (!chromium()) {
    console.log("browser test skipped: no chromium on PATH (scripts/install-deps installs it)");
    return;
  }
  const profile = mkdtempSync(join(tmpdir(), "hopway-chromium-"));
  let browser;
  try {
    browser = await launch(profile);
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    console.log(`browser test skipped: Chromium cannot start here (${String(error.message).split("\n")[0]})`);
    return;
  }
  const server = await serve(site);
  origin = `http://127.0.0.1:${server.address().port}`;
  try {
    await run(browser);
    if (shots) await pictures(browser);
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  const failed = results.filter((ok) => !ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

async function run(browser) {
  await check("the page sizes its canvas by the device pixel ratio and opens on the menu", async () => {
    const page = await start(browser, kPhone, "?seed=1");
    console.log(`  ${page.firstFrameLine}; the page was asked for ${Date.now() - page.opened} ms ago`);
    const opening = summary(await page.waitForLine(isSummary(() => true)));
    if (opening.state !== "IDLE" || opening.level !== 1) throw new Error(`opened in ${opening.state} at ${opening.level}`);
    const canvas = await page.evaluate(() => [document.getElementById("canvas").width,
                                              document.getElementById("canvas").height]);
    if (canvas.join("x") !== "780x1688") throw new Error(`the canvas is ${canvas.join("x")}, not 780x1688`);
    await page.context.close();
  });

  await check("Play and a hop tapped with touch events start a run that scores the hop", async () => {
    // In the endless mode every landing scores, so the game over's summary shows whether the hop landed. No bot
    // chooses the side here: a hop to the side where no platform waits falls and scores 0, so each side is tried.
    let missed = null;
    for (const side of ["right", "left"]) {
      const page = await start(browser, kPhone, "?seed=1", { "hopway:KEY_INFINITE": "1", "hopway:KEY_LEVEL": "20" });
      // The menu takes Play while its opening plays, and a run started then is over at once: the player's first
      // tap comes later. The page draws at most 60 frames a second, so 180 frames are 3 s of game or more.
      await frames(page, 180);
      const started = await tapPlay(page, kPhone);
      if (started.state !== "RESUME") throw new Error(`Play led to ${started.state}`);
      const from = page.lines.length;
      await tap(page, kPhone.width * kHop[side].x, kPhone.height * kHop[side].y);
      const over = summary(await page.waitForLine(isSummary((s) => s.state === "GAME_OVER"), from));
      console.log(`  a hop to the ${side}, then nothing: ${over.state} with score ${over.score}`);
      await page.context.close();
      if (over.score >= 1) return;
      missed = over;
    }
    throw new Error(`neither hop landed (score ${missed.score})`);
  });

  await check("the bot plays level 1 through with autoplay=1, and a reload keeps the saved level", async () => {
    // The bot keeps its progress in a save of its own, as on the desktop: the player's levels stay the player's.
    const page = await start(browser, { ...kPhone, deviceScaleFactor: 1 }, "?seed=1&autoplay=1&settings=bot");
    const running = await page.waitForLine(isSummary((s) => s.state === "RESUME"));
    const advanced = await page.waitForLine(isSummary((s) => s.level >= 2));
    const frames = summary(advanced).frames - summary(running).frames;
    const seconds = (page.timeOf(advanced) - page.timeOf(running)) / 1000;
    console.log(`  ${advanced}\n  autoplay: ${frames} frames in ${seconds.toFixed(1)} s, ` +
                `${(frames / seconds).toFixed(1)} frames per second at 390x844`);
    const level = summary(advanced).level;
    const from = page.lines.length;
    await page.goto(`${origin}/?seed=1&settings=bot`);
    const reloaded = summary(await page.waitForLine(isSummary(() => true), from));
    if (reloaded.level !== level) throw new Error(`after the reload the level is ${reloaded.level}, not ${level}`);
    await page.context.close();
  });

  await check("a hidden tab pauses the run", async () => {
    const page = await start(browser, { ...kPhone, deviceScaleFactor: 1 }, "?seed=1&autoplay=1");
    await page.waitForLine(isSummary((s) => s.state === "RESUME"));
    const from = page.lines.length;
    const other = await page.context.newPage();  // brought to the front, it hides the game's tab
    await other.bringToFront();
    await page.bringToFront();
    await page.waitForLine(isSummary((s) => s.state === "PAUSED"), from);
    await page.context.close();
  });
}

/** With --shots: the menu, the bot's run and a game over, on a phone and on a desktop's window. */
async function pictures(browser) {
  for (const [name, viewport] of [["phone", kPhone], ["desktop", kDesktop]]) {
    const bot = await start(browser, viewport, "?seed=1&autoplay=1&settings=pictures");
    await bot.waitForLine(isSummary((s) => s.state === "RESUME"));
    await frames(bot, 240);
    await shoot(bot, `${name}-play`);
    await bot.context.close();
    const page = await start(browser, viewport, "?seed=1");
    await frames(page, 180);
    await shoot(page, `${name}-menu`);
    await tapPlay(page, viewport);  // and nothing more: the camera catches the hero up
    await page.waitForLine(isSummary((s) => s.state === "GAME_OVER"));
    await frames(page, 60);
    await shoot(page, `${name}-game-over`);
    await page.context.close();
  }
}

await main();
