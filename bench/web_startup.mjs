// The page's start-up and size, measured in real headless Chromium:
//   node web_startup.mjs SINGLE_FILE SITE_DIR [RUNS]
// Times from navigation until both lists are filled, for the single file from file:// and for
// the served page from 127.0.0.1, each against a plain page with the same controls, texts and
// colours and no WebAssembly: the quiz page itself as it stands once started, its scripts taken
// out. Quiz and plain page load alternately, each in a fresh browser context (a first visit, no
// cache, no service worker), after one unmeasured load of each. Runs from the browser tests'
// folder, beside their harness and node_modules.
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { browsers, fileUrl, ids, serveFolder } from './harness.mjs';

const [singleFile, siteFolder, runsText = '15'] = process.argv.slice(2);
if (!singleFile || !siteFolder) throw new Error('usage: node web_startup.mjs SINGLE_FILE SITE_DIR [RUNS]');
const runs = Number(runsText);
const listSize = 31;

// Notes, in the page's own clock (milliseconds since its navigation began), when both lists
// first hold all their entries, however they got there: parsed or filled by the quiz.
function watchForFilledLists(nameId, settlementId, size) {
  const filled = () =>
    [nameId, settlementId].every((id) => document.getElementById(id)?.querySelectorAll('[role=option]').length === size);
  new MutationObserver((_, observer) => {
    if (window.listsFilledAt === undefined && filled()) {
      window.listsFilledAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
}

async function timeOneLoad(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(watchForFilledLists, ids.name_list, ids.settlement_list, listSize);
    await page.goto(url);
    await page.waitForFunction(() => window.listsFilledAt !== undefined, { timeout: 10000 });
    return await page.evaluate(() => window.listsFilledAt);
  } finally {
    await context.close();
  }
}

// The quiz page once started, as the pupil sees it, with every script and the service worker's
// manifest link taken out: what a page written by hand with the same controls would be.
async function writePlainPage(browser, url, folder) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction((statusId) => document.getElementById(statusId).hidden, { timeout: 10000 }, ids.status);
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    for (const element of copy.querySelectorAll('script, link[rel=manifest]')) element.remove();
    return '<!DOCTYPE html>\n' + copy.outerHTML;
  });
  await page.close();
  const path = join(folder, 'plain.html');
  writeFileSync(path, html);
  return path;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function compare(browser, name, quizUrl, plainUrl) {
  await timeOneLoad(browser, quizUrl);
  await timeOneLoad(browser, plainUrl);
  const quiz = [];
  const plain = [];
  for (let run = 0; run < runs; ++run) {
    quiz.push(await timeOneLoad(browser, quizUrl));
    plain.push(await timeOneLoad(browser, plainUrl));
  }
  const [q, p] = [median(quiz), median(plain)];
  const range = (times) => `${Math.min(...times).toFixed(1)}–${Math.max(...times).toFixed(1)} ms`;
  console.log(`${name}: until both lists are filled, median of ${runs}:`);
  console.log(`  quiz ${q.toFixed(1)} ms, plain ${p.toFixed(1)} ms, ratio ${(q / p).toFixed(2)}`);
  console.log(`  (quiz ${range(quiz)}, plain ${range(plain)})`);
}

// `asked` lists the served files a first visit asks for (the service worker's own fetches too),
// which the total of what the pupil's browser downloads is taken over.
function printSizes(asked) {
  const sizeOf = (path) => {
    const body = readFileSync(path);
    return { plain: body.length, gzip: gzipSync(body, { level: 9 }).length };
  };
  const line = (name, size) =>
    console.log(`${name.padEnd(28)} ${String(size.plain).padStart(9)} bytes, gzip ${String(size.gzip).padStart(8)} bytes`);
  line('single file', sizeOf(singleFile));
  const total = { plain: 0, gzip: 0 };
  for (const file of readdirSync(siteFolder).sort()) {
    const path = join(siteFolder, file);
    if (!statSync(path).isFile()) continue;
    const size = sizeOf(path);
    line(`served: ${file}`, size);
    total.plain += size.plain;
    total.gzip += size.gzip;
  }
  line('served: all files', total);
  const visit = { plain: 0, gzip: 0 };
  for (const file of asked) {
    const size = sizeOf(join(siteFolder, file));
    visit.plain += size.plain;
    visit.gzip += size.gzip;
  }
  line('served: a first visit', visit);
  console.log(`  (${asked.join(', ')})`);
}

const browser = await browsers.chromium();
const site = await serveFolder(siteFolder);
const plainFolder = mkdtempSync(join(tmpdir(), 'caves-quiz-plain-'));
try {
  const plainFile = await writePlainPage(browser, fileUrl(singleFile), plainFolder);
  await compare(browser, 'single file from file://', fileUrl(singleFile), fileUrl(plainFile));
  const plainSite = await serveFolder(plainFolder);
  try {
    await compare(browser, 'served page from 127.0.0.1', site.url, `${plainSite.url}plain.html`);
  } finally {
    await plainSite.close();
  }
  const asked = [...new Set(site.requests.map((path) => (path.endsWith('/') ? path + 'index.html' : path).slice(1)))];
  printSizes(asked.sort());
} finally {
  await browser.close();
  await site.close();
  rmSync(plainFolder, { recursive: true, force: true });
}
