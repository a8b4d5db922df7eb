// The page asks for nothing but its own files, and the served page, once visited, plays with its
// server gone: its service worker keeps it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { QuizTab, serveFolder } from './harness.mjs';

// Whatever the page asked the network for, in a browser context of its own (no cache, no
// service worker from another test).
async function withRecordedTab(run, act) {
  const context = await run.browser.createBrowserContext();
  try {
    const tab = new QuizTab(await context.newPage(), run.browserName);
    const asked = [];
    tab.page.on('request', (request) => asked.push(request.url()));
    await act(tab, asked);
  } finally {
    await context.close();
  }
}

// A pair judged, read back from the quiz's own text.
async function playsAPair(tab, pair) {
  await tab.play({ act: 'click', place: 'name_list', text: pair.name });
  await tab.play({ act: 'click', place: 'settlement_list', text: pair.settlement });
  const shown = await tab.state();
  assert.equal(shown.resultText.split('\r\n')[0], `Вярно: Пещерата ${pair.name} е близо до ${pair.settlement}`);
  assert.deepEqual(tab.problems, [], 'no error on the console');
}

// Data the page makes itself (its icon, its unpacked module) is no request to anyone.
const ownData = (url) => /^(data|blob):/.test(url);

export function offline(run) {
  describe('offline and the network', () => {
    test('single file: asks for nothing beyond itself', { timeout: 30000 }, async () => {
      const url = run.outputs[0].url();
      await withRecordedTab(run, async (tab, asked) => {
        await tab.load(url);
        assert.deepEqual(asked.filter((each) => !ownData(each) && each !== url), []);
        await playsAPair(tab, run.pairs[0]);
      });
    });

    test('served page: asks its server for its own files only, and plays offline after one visit', { timeout: 60000 }, async () => {
      const ownFiles = new Set(['/', ...readdirSync(run.siteFolder).map((name) => `/${name}`)]);
      // A server of its own, to be stopped.
      const site = await serveFolder(run.siteFolder);
      try {
        await withRecordedTab(run, async (tab, asked) => {
          await tab.load(site.url);
          // Once its worker is active, the page's files are kept.
          await tab.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          const origin = new URL(site.url).origin;
          assert.deepEqual(asked.filter((each) => !ownData(each) && new URL(each).origin !== origin), [], 'no other server');
          assert.deepEqual(site.requests.filter((path) => !ownFiles.has(path)), [], 'no file the folder lacks');
          await playsAPair(tab, run.pairs[0]);

          await site.close();
          await tab.load(site.url);
          await playsAPair(tab, run.pairs[1]);
        });
      } finally {
        await site.close();
      }
    });
  });
}
