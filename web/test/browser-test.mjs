// Plays the web build in headless Chromium as a phone's player would: the page from a server on 127.0.0.1, a
// phone-sized viewport with touch, Play and a hop tapped with touch events, then the bot playing a level through and
// a reload that finds the saved level; the page as an installed app (installable, offline after one visit, a new
// build taken whole), the phone's vibrator and screen wake lock (recorded by stand-ins put in the page before the
// game starts), its notch and its pixel ratio, and the captions drawn with the page's cut fonts. The game's console
// journal, one summary line at each change of state ("summary frames=N time=S state=NAME level=L infinite=0|1
// score=N best=B"), tells where the game stands.
//
//   node web/test/browser-test.mjs SITE [--shots DIR] [--first-frames N [--kbits K]]
//
// SITE is the folder scripts/web writes (build/web/site). With --shots, pictures of the menu, the run and the game
// over at 390x844 (with a notch's safe-area insets) and 1280x800 go to DIR. With --first-frames, no checks: the times
// from asking for the page to its first frame, N times on a first visit and N times from the service worker's cache,
// and their medians; with --kbits, over a network of K kbit/s each way and 40 ms of latency. Chromium is the one on PATH, or HOPWAY_CHROMIUM. Where it cannot start, the test says so and
// passes: it is skipped, not failed. Prints "N passed, N failed".
import { createServer } from "node:http";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

const args = process.argv.slice(2);
const site = resolve(args[0] ?? "build/web/site");
const shotsAt = args.indexOf("--shots");
const shots = shotsAt >= 0 ? resolve(args[shotsAt + 1]) : null;
const firstFramesAt = args.indexOf("--first-frames");
const firstFrameRuns = firstFramesAt >= 0 ? Number(args[firstFramesAt + 1]) : 0;
const kbitsAt = args.indexOf("--kbits");
const kbits = kbitsAt >= 0 ? Number(args[kbitsAt + 1]) : 0;
const kRepository = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

// Long enough for a slow machine drawing in software; the checks wait for lines, not for the clock.
const kLineTimeout = 180_000;
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kDesktop = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: true };
// A phone's notch at the top and its home bar at the bottom, in CSS pixels.
const kNotch = { top: 47, bottom: 34, left: 0, right: 0 };

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png",
                 ".webmanifest": "application/manifest+json" };

/**
 * Serves the site's files on 127.0.0.1, on a port the system picks, as a static web server does: with the time a
 * file last changed, and "not modified" to a browser that holds that version already.
 */
function serve(root) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, "http://127.0.0.1").pathname;
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    const found = file.startsWith(root) ? statSync(file, { throwIfNoEntry: false }) : null;
    if (!found?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = new Date(Math.floor(found.mtimeMs / 1000) * 1000).toUTCString();
    if (request.headers["if-modified-since"] === modified) {
      response.writeHead(304).end();
      return;
    }
    response.writeHead(200, { "content-type": kTypes[extname(file)] ?? "application/octet-stream",
                              "last-modified": modified });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

/** Stops a server at once, dropping the connections the browser keeps open. */
function stopServing(server) {
  server.close();
  server.closeAllConnections();
}

const originOf = (server) => `http://127.0.0.1:${server.address().port}`;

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

/**
 * Stand-ins for what a phone has and a headless browser has not, put in the page before the game starts: each asks
 * for a vibration, a screen wake lock or the whole screen lands in window.hopwayAsked.
 */
function recordPhoneServices() {
  const asked = { vibrations: [], wakeLocks: [], fullscreen: 0 };
  window.hopwayAsked = asked;
  Object.defineProperty(Navigator.prototype, "vibrate", { configurable: true, value: (pattern) => {
    asked.vibrations.push(pattern);
    console.log(`navigator.vibrate(${pattern})`);
    return true;
  } });
  Object.defineProperty(Navigator.prototype, "wakeLock", { configurable: true, get: () => ({
    request: async (type) => {
      const sentinel = new EventTarget();
      Object.assign(sentinel, { type, released: false });
      sentinel.release = async () => {
        if (sentinel.released) return;
        sentinel.released = true;
        sentinel.dispatchEvent(new Event("release"));
      };
      asked.wakeLocks.push(sentinel);
      return sentinel;
    },
  }) });
  Element.prototype.requestFullscreen = function () {
    ++asked.fullscreen;
    return Promise.resolve();
  };
}

/** The line the page's stand-in for the vibrator says for each vibration asked. */
const isVibration = (line) => line.startsWith("navigator.vibrate(");

/** How many screen wake locks the page holds now. */
const heldWakeLocks = (page) => page.evaluate(() => hopwayAsked.wakeLocks.filter((lock) => !lock.released).length);

/**
 * Opens the page in a browser context of its own (its own local storage), and waits for the first frame. `options`:
 * `storage`, saves the page finds as if an earlier visit had left them; `record`, the phone's services recorded;
 * `notch`, safe-area insets; `at`, the origin to ask (the test's server unless given).
 */
async function start(browser, viewport, query, options = {}) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, viewport);
  page.context = context;
  await page.evaluateOnNewDocument((texts) => {
    for (const [key, text] of Object.entries(texts)) localStorage.setItem(key, text);
  }, options.storage ?? {});
  if (options.record) await page.evaluateOnNewDocument(recordPhoneServices);
  if (options.notch) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setSafeAreaInsetsOverride", { insets: options.notch });
  }
  page.opened = Date.now();
  await page.goto(`${options.at ?? origin}/${query}`);
  page.firstFrameLine = await page.waitForLine(firstFrame);
  return page;
}

/** Reloads the page and waits for the game's next first frame; returns its line. */
async function reload(page) {
  const from = page.lines.length;
  await page.reload();
  return page.waitForLine(firstFrame, from);
}

/** Waits until the page's service worker is active, and returns its cache's name. */
function workerReady(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).filter((name) => name.startsWith("hopway-"));
  });
}

/** In a page: waits until a new build of the service worker has installed beside the one serving the page. */
async function newBuildWaiting() {
  const registration = await navigator.serviceWorker.getRegistration();
  if (registration.waiting) return;
  const worker = registration.installing ??
      await new Promise((found) => registration.addEventListener("updatefound", () => found(registration.installing),
                                                                 { once: true }));
  await new Promise((installed, failed) => worker.addEventListener("statechange", () => {
    if (worker.state === "installed") installed();
    if (worker.state === "redundant") failed(new Error("the new build's service worker did not install"));
  }));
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

/**
 * Lets the opening play, taps Play, then one hop to `side`, and returns the game over's summary. In the endless mode
 * every landing scores, so its score says whether the hop landed.
 */
async function playAHop(page, side) {
  // The menu takes Play while its opening plays, and a run started then is over at once: the player's first tap
  // comes later. The page draws at most 60 frames a second, so 180 frames are 3 s of game or more.
  await frames(page, 180);
  const started = await tapPlay(page, kPhone);
  if (started.state !== "RESUME") throw new Error(`Play led to ${started.state}`);
  const from = page.lines.length;
  await tap(page, kPhone.width * kHop[side].x, kPhone.height * kHop[side].y);
  return summary(await page.waitForLine(isSummary((s) => s.state === "GAME_OVER"), from));
}

const kEndless = { "hopway:KEY_INFINITE": "1", "hopway:KEY_LEVEL": "20" };
const kSides = ["right", "left"];
// The side whose hop landed in the first run of seed 1, tried first after that.
let landingSide = null;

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
    if (firstFrameRuns > 0) {
      await firstFrames(browser);
      return;
    }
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
  await check("the page sizes its canvas by the device pixel ratio, keeps a finger's gestures to the game and opens " +
              "on the menu", async () => {
    const page = await start(browser, kPhone, "?seed=1", { record: true });
    console.log(`  ${page.firstFrameLine}; the page was asked for ${Date.now() - page.opened} ms ago`);
    const opening = summary(await page.waitForLine(isSummary(() => true)));
    if (opening.state !== "IDLE" || opening.level !== 1) throw new Error(`opened in ${opening.state} at ${opening.level}`);
    const canvas = await page.evaluate(() => [document.getElementById("canvas").width,
                                              document.getElementById("canvas").height]);
    if (canvas.join("x") !== "780x1688") throw new Error(`the canvas is ${canvas.join("x")}, not 780x1688`);
    // The page asks once to keep its storage, and says what the browser granted.
    console.log(`  ${await page.waitForLine((line) => line.startsWith("Saves: "))}`);
    const kept = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const style = getComputedStyle(canvas);
      const menu = new MouseEvent("contextmenu", { cancelable: true, bubbles: true });
      canvas.dispatchEvent(menu);
      return { touchAction: style.touchAction, userSelect: style.userSelect,
               overscroll: getComputedStyle(document.body).overscrollBehaviorY, menuRefused: menu.defaultPrevented,
               viewport: document.querySelector("meta[name=viewport]").content };
    });
    const wanted = { touchAction: "none", userSelect: "none", overscroll: "none", menuRefused: true };
    for (const [key, value] of Object.entries(wanted)) {
      if (kept[key] !== value) throw new Error(`${key} is ${kept[key]}, not ${value}`);
    }
    // No double-tap zoom, and with it no wait for a second tap before a click.
    if (!/user-scalable=no/.test(kept.viewport)) throw new Error(`the viewport is "${kept.viewport}"`);
    if (await page.evaluate(() => hopwayAsked.fullscreen) !== 0) throw new Error("fullscreen before a tap");
    await page.context.close();
  });

  await check("Play and a hop tapped with touch events start a run that scores the hop; the first tap asks for the " +
              "whole screen", async () => {
    // No bot chooses the side here: a hop to the side where no platform waits falls and scores 0, so each side is
    // tried.
    let missed = null;
    for (const side of kSides) {
      const page = await start(browser, kPhone, "?seed=1", { storage: kEndless, record: true });
      const over = await playAHop(page, side);
      const fullscreen = await page.evaluate(() => hopwayAsked.fullscreen);
      console.log(`  a hop to the ${side}, then nothing: ${over.state} with score ${over.score}`);
      await page.context.close();
      if (fullscreen !== 1) throw new Error(`fullscreen was asked for ${fullscreen} times, not once`);
      if (over.score >= 1) {
        landingSide = side;
        return;
      }
      missed = over;
    }
    throw new Error(`neither hop landed (score ${missed.score})`);
  });

  await check("without service workers, vibration or wake locks the bot plays as before, and the page says so once", async () => {
    const storage = { "hopway@bare:KEY_INFINITE": "1", "hopway@bare:KEY_LEVEL": "20", "hopway@bare:KEY_VIBRATION": "1" };
    const context = await browser.createBrowserContext();
    const page = await openPage(context, { ...kPhone, deviceScaleFactor: 1 });
    await page.evaluateOnNewDocument((texts) => {
      for (const [key, text] of Object.entries(texts)) localStorage.setItem(key, text);
      for (const name of ["serviceWorker", "vibrate", "wakeLock"]) delete Navigator.prototype[name];
    }, storage);
    await page.goto(`${origin}/?seed=1&autoplay=1&settings=bare&frames=${kVibrationFrames}`);
    const end = summary(await page.waitForLine(isSummary((s) => s.frames >= kVibrationFrames)));
    const said = page.lines.filter((line) => line.startsWith("Offline play: "));
    const errors = page.lines.filter((line) => line.startsWith("page error: "));
    console.log(`  score ${end.score}; ${said.join("; ")}`);
    if (said.length !== 1) throw new Error(`the page said ${said.length} lines of offline play`);
    if (errors.length) throw new Error(errors.join("\n"));
    await context.close();
  });

  await check("Chromium finds the page installable as an app", async () => {
    // Not in a context of its own: Chromium installs nothing from one, as from an incognito window.
    const page = await openPage(browser.defaultBrowserContext(), kPhone);
    await page.goto(`${origin}/?seed=1&settings=install`);
    await page.waitForLine(firstFrame);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    if (installabilityErrors.length) {
      throw new Error("installability errors: " + installabilityErrors.map((error) => error.errorId).join(", "));
    }
    const manifest = await session.send("Page.getAppManifest");
    if (manifest.errors.length) throw new Error("manifest errors: " + JSON.stringify(manifest.errors));
    await page.close();
  });

  await check("after one visit the service worker serves the page, and offline a tapped run scores", async () => {
    const server = await serve(site);
    try {
      let missed = null;
      const page = await start(browser, kPhone, "?seed=1", { storage: kEndless, at: originOf(server) });
      const cachesMade = await workerReady(page);
      if (cachesMade.length !== 1) throw new Error(`caches ${cachesMade.join(", ")}`);
      await reload(page);
      if (!await page.evaluate(() => navigator.serviceWorker.controller !== null)) {
        throw new Error("no service worker controls the page after a reload");
      }
      stopServing(server);
      await page.setOfflineMode(true);
      for (const side of landingSide ? [landingSide, ...kSides.filter((other) => other !== landingSide)] : kSides) {
        await reload(page);
        const over = await playAHop(page, side);
        console.log(`  offline, a hop to the ${side}: ${over.state} with score ${over.score}`);
        if (over.score >= 1) {
          await page.context.close();
          return;
        }
        missed = over;
      }
      throw new Error(`offline, neither hop landed (score ${missed.score})`);
    } finally {
      stopServing(server);
    }
  });

  await check("a new build is taken whole at the next start, never mixed with the one before", async () => {
    const copy = mkdtempSync(join(tmpdir(), "hopway-site-"));
    cpSync(site, copy, { recursive: true });
    // The first build was published an hour ago: the server's file times, to the second, tell the two builds apart
    // however soon the second follows.
    const published = new Date(Date.now() - 3_600_000);
    for (const name of readdirSync(copy, { recursive: true })) utimesSync(join(copy, name), published, published);
    const server = await serve(copy);
    // Which build the page's two scripts came from: none marks the first, "B" the second.
    const builds = (page) => page.evaluate(() => [document.querySelector("meta[name=hopway-build]")?.content ?? "A",
                                                  globalThis.hopwayScriptBuild ?? "A"].join(" "));
    try {
      const page = await start(browser, { ...kPhone, deviceScaleFactor: 1 }, "?seed=1", { at: originOf(server) });
      const [before] = await workerReady(page);
      // The second build: another page and another game script, and the service worker made for them.
      const index = join(copy, "index.html");
      writeFileSync(index, readFileSync(index, "utf8").replace("<head>", '<head>\n<meta name="hopway-build" content="B">'));
      writeFileSync(join(copy, "hopway.js"), readFileSync(join(copy, "hopway.js"), "utf8") +
                    '\nglobalThis.hopwayScriptBuild = "B";\n');
      execFileSync("python3", [join(kRepository, "web", "make-service-worker"), copy]);
      // This start, the first the worker serves, still runs the first build, whole, and asks for the second, which
      // the browser fetches beside it.
      await reload(page);
      if (await builds(page) !== "A A") throw new Error(`the start after the update runs ${await builds(page)}`);
      await page.evaluate(newBuildWaiting);
      await reload(page);
      await page.waitForLine((line) => line === "A new build of the game takes over");
      await page.waitForLine(firstFrame, page.lines.lastIndexOf("A new build of the game takes over"));
      if (await builds(page) !== "B B") throw new Error(`the next start runs ${await builds(page)}`);
      const after = await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith("hopway-")));
      if (after.length !== 1 || after[0] === before) throw new Error(`caches ${after.join(", ")} after ${before}`);
      await page.context.close();
    } finally {
      stopServing(server);
      rmSync(copy, { recursive: true, force: true });
    }
  });

  await check("a landing on a falling platform vibrates with vibration on, and not with it off", async () => {
    // The bot plays a level with falling platforms on a save of its own ("buzz"). A level's lane is laid as
    // written, so the run lands on them however fast the page draws, and has met them all once the level is
    // through. With vibration on the run goes to the first vibration, with it off through the level.
    const asked = {};
    for (const vibration of ["1", "0"]) {
      const storage = { "hopway@buzz:KEY_LEVEL": String(kFallingLevel), "hopway@buzz:KEY_VIBRATION": vibration };
      const page = await start(browser, { ...kPhone, deviceScaleFactor: 1 }, "?seed=1&autoplay=1&settings=buzz",
                               { storage, record: true });
      const ended = isSummary((s) => s.level > kFallingLevel || s.state === "GAME_OVER");
      const end = await page.waitForLine((line) => ended(line) || (vibration === "1" && isVibration(line)));
      asked[vibration] = await page.evaluate(() => hopwayAsked.vibrations);
      console.log(`  vibration ${vibration === "1" ? "on" : "off"}: ${end}; ` +
                  `navigator.vibrate(${asked[vibration].join("), (")}) asked ${asked[vibration].length} times`);
      await page.context.close();
      if (summary(end)?.state === "GAME_OVER") throw new Error(`the bot fell in level ${kFallingLevel}: ${end}`);
    }
    if (!asked["1"].length || asked["1"].some((milliseconds) => milliseconds !== 40)) {
      throw new Error(`with vibration on the landings asked ${JSON.stringify(asked["1"])}`);
    }
    if (asked["0"].length) throw new Error(`with vibration off the landings asked ${JSON.stringify(asked["0"])}`);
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

  await check("a run holds a screen wake lock; a hidden tab pauses it and lets it go, and resuming takes another", async () => {
    const page = await start(browser, { ...kPhone, deviceScaleFactor: 1 }, "?seed=1&autoplay=1", { record: true });
    if (await heldWakeLocks(page) !== 0) throw new Error("a wake lock on the menu");
    await page.waitForLine(isSummary((s) => s.state === "RESUME"));
    await page.waitForFunction(() => hopwayAsked.wakeLocks.some((lock) => !lock.released), { timeout: kLineTimeout });
    let from = page.lines.length;
    const other = await page.context.newPage();  // brought to the front, it hides the game's tab
    await other.bringToFront();
    await page.bringToFront();
    await page.waitForLine(isSummary((s) => s.state === "PAUSED"), from);
    if (await heldWakeLocks(page) !== 0) throw new Error("the wake lock is still held in the pause");
    from = page.lines.length;
    await page.keyboard.press("Escape");
    await page.waitForLine(isSummary((s) => s.state === "RESUME"), from);
    await page.waitForFunction(() => hopwayAsked.wakeLocks.filter((lock) => !lock.released).length === 1,
                               { timeout: kLineTimeout });
    from = page.lines.length;
    await page.keyboard.press("Escape");
    await page.waitForLine(isSummary((s) => s.state === "PAUSED"), from);
    if (await heldWakeLocks(page) !== 0) throw new Error("the wake lock is still held after Escape paused the run");
    const asked = await page.evaluate(() => hopwayAsked.wakeLocks.map((lock) => lock.type));
    if (asked.length !== 2 || asked.some((type) => type !== "screen")) throw new Error(`wake locks ${asked}`);
    await page.context.close();
  });

  await check("a notch's safe-area insets keep the game's canvas clear of them", async () => {
    const page = await start(browser, kPhone, "?seed=1", { notch: kNotch });
    await frames(page, 10);
    const placed = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const box = canvas.getBoundingClientRect();
      return { top: box.top, bottom: box.bottom, left: box.left, right: box.right, pixels: [canvas.width, canvas.height] };
    });
    const wanted = { top: kNotch.top, bottom: kPhone.height - kNotch.bottom, left: 0, right: kPhone.width };
    for (const [key, value] of Object.entries(wanted)) {
      if (placed[key] !== value) throw new Error(`the canvas's ${key} is ${placed[key]}, not ${value}`);
    }
    const pixels = [kPhone.width * 2, (kPhone.height - kNotch.top - kNotch.bottom) * 2];
    if (placed.pixels.join("x") !== pixels.join("x")) throw new Error(`the canvas is ${placed.pixels.join("x")}`);
    await page.context.close();
  });

  await check("at a pixel ratio of 3 the canvas holds at most 1920x1080 pixels", async () => {
    const page = await start(browser, { ...kPhone, deviceScaleFactor: 3 }, "?seed=1");
    await frames(page, 10);
    const [width, height] = await page.evaluate(() => [document.getElementById("canvas").width,
                                                       document.getElementById("canvas").height]);
    console.log(`  390x844 at a pixel ratio of 3: the canvas is ${width}x${height}, ${width * height} pixels`);
    if (width * height > kMaxCanvasPixels || width * height < 0.99 * kMaxCanvasPixels) {
      throw new Error(`the canvas is ${width}x${height}`);
    }
    if (Math.abs(width / height - kPhone.width / kPhone.height) > 0.002) throw new Error("the canvas is out of shape");
    await page.context.close();
  });

  await check("every caption draws with the page's cut fonts as with the whole fonts", async () => {
    const { fonts, captions } = dataPackage(site);
    const page = await browser.newPage();
    try {
      for (const [path, cut] of Object.entries(fonts)) {
        const whole = readFileSync(path);
        const differing = await page.evaluate(drawsAlike, cut.toString("base64"), whole.toString("base64"), captions);
        if (differing.length) throw new Error(`${path}, cut, draws otherwise: ${differing.join(" | ")}`);
      }
      console.log(`  ${captions.length} captions in ${Object.keys(fonts).length} fonts`);
    } finally {
      await page.close();
    }
  });
}

// How long the bot's endless run goes on a page without service workers, vibration or wake locks.
const kVibrationFrames = 300;
// The first level whose lane holds falling platforms (content/levels.txt).
const kFallingLevel = 6;
// The most pixels the page gives the canvas's drawing buffer, whatever the pixel ratio (web/canvas-pixels.js).
const kMaxCanvasPixels = 1920 * 1080;

/**
 * The fonts in the site's data package, by the path the game opens them by, and every caption the game's data
 * holds, line by line, with the texts the game makes of digits and Latin-1 letters.
 */
function dataPackage(root) {
  const script = readFileSync(join(root, "hopway.js"), "utf8");
  const listing = JSON.parse(/loadPackage\((\{"files":[\s\S]*?"package_uuid":\s*"[^"]*"\})\)/.exec(script)[1]);
  const data = readFileSync(join(root, "hopway.data"));
  const fonts = {};
  const captions = new Set();
  const gather = (value) => {
    if (Array.isArray(value)) value.forEach(gather);
    else if (value && typeof value === "object") {
      for (const [key, inner] of Object.entries(value)) {
        if (key === "Text" && typeof inner === "string") inner.split("\n").forEach((line) => captions.add(line));
        else gather(inner);
      }
    }
  };
  for (const file of listing.files) {
    const bytes = data.subarray(file.start, file.end);
    if (file.filename.endsWith(".ttf")) fonts[file.filename] = bytes;
    else if (file.filename.endsWith(".json")) gather(JSON.parse(bytes.toString("utf8")));
  }
  let latin1 = "";
  for (let code = 0x20; code < 0x100; ++code) if (code < 0x7f || code >= 0xa0) latin1 += String.fromCharCode(code);
  captions.add(latin1);
  captions.add("0123456789 % ∞");
  return { fonts, captions: [...captions].filter((line) => line.trim()) };
}

/**
 * In a page: the captions that a font, cut, draws otherwise than whole. The browser's rasteriser hints a few glyphs
 * a shade differently in a font of fewer glyphs, so "otherwise" is ink that differs by more than a twentieth: a
 * glyph the cut lacks is drawn from another font, or as a box, and differs far more.
 */
async function drawsAlike(cutBase64, wholeBase64, captions) {
  const bytes = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  for (const [family, base64] of [["Cut", cutBase64], ["Whole", wholeBase64]]) {
    for (const face of [...document.fonts].filter((known) => known.family === family)) document.fonts.delete(face);
    const face = new FontFace(family, bytes(base64));
    document.fonts.add(await face.load());
  }
  const canvas = document.createElement("canvas");
  canvas.width = 4000;
  canvas.height = 60;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  const draw = (family, text) => {
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.font = `40px ${family}`;
    context.fillText(text, 4, 44);
    return context.getImageData(0, 0, canvas.width, canvas.height).data;
  };
  const differing = [];
  for (const caption of captions) {
    const cut = draw("Cut", caption);
    const whole = draw("Whole", caption);
    let ink = 0;
    let difference = 0;
    for (let i = 3; i < cut.length; i += 4) {
      ink += whole[i];
      difference += Math.abs(cut[i] - whole[i]);
    }
    if (difference > ink / 20) differing.push(caption);
  }
  return differing;
}

/**
 * With --first-frames N: N first visits, each in a browser context of its own, then one more visit and N starts in
 * new tabs of its context, from what it left (the service worker's cache; a site without one, the HTTP cache).
 */
async function firstFrames(browser) {
  const milliseconds = (line) => Number(/first frame after (\d+) ms/.exec(line)[1]);
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const throttle = async (page) => {
    if (!kbits) return;
    const session = await page.createCDPSession();
    const bytes = kbits * 1000 / 8;
    await session.send("Network.emulateNetworkConditions",
                       { offline: false, latency: 40, downloadThroughput: bytes, uploadThroughput: bytes });
  };
  const open = async (context) => {
    const page = await openPage(context, kPhone);
    await throttle(page);
    await page.goto(`${origin}/?seed=1`);
    return { page, line: await page.waitForLine(firstFrame) };
  };
  const cold = [];
  for (let run = 0; run < firstFrameRuns; ++run) {
    const context = await browser.createBrowserContext();
    cold.push(milliseconds((await open(context)).line));
    await context.close();
  }
  const context = await browser.createBrowserContext();
  const { page } = await open(context);
  const worker = statSync(join(site, "sw.js"), { throwIfNoEntry: false }) !== undefined;
  if (worker) await workerReady(page);
  await page.close();
  const cached = [];
  for (let run = 0; run < firstFrameRuns; ++run) {
    const again = await open(context);
    cached.push(milliseconds(again.line));
    await again.page.close();
  }
  await context.close();
  const network = kbits ? ` at ${kbits} kbit/s` : "";
  console.log(`first frame${network}, first visit: ${cold.join(", ")} ms; median ${median(cold)} ms`);
  console.log(`first frame${network}, from the ${worker ? "service worker's" : "HTTP"} cache: ${cached.join(", ")} ms; ` +
              `median ${median(cached)} ms`);
}

/** With --shots: the menu, the bot's run and a game over, on a phone with a notch and on a desktop's window. */
async function pictures(browser) {
  for (const [name, viewport, notch] of [["phone", kPhone, kNotch], ["desktop", kDesktop, null],
                                         ["phone-ratio-3", { ...kPhone, deviceScaleFactor: 3 }, null]]) {
    const bot = await start(browser, viewport, "?seed=1&autoplay=1&settings=pictures", { notch });
    await bot.waitForLine(isSummary((s) => s.state === "RESUME"));
    await frames(bot, 240);
    await shoot(bot, `${name}-play`);
    await bot.context.close();
    const page = await start(browser, viewport, "?seed=1", { notch });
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
