// Where the quiz cannot start, the page says why in Bulgarian and shows no list: a browser whose
// collation sorts otherwise or knows no Bulgarian, one without WebAssembly, one that cannot
// unpack the single file's module, and a served page whose module does not load.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { ids } from './harness.mjs';

const cannotStart = 'Програмата не може да започне.\n';
const notLoaded =
  cannotStart + 'Браузърът не успя да зареди програмата. Заредете страницата отново или отворете я в по-нов браузър.';

// Run in the page before its own scripts.
const browserChanges = {
  // Spaces and punctuation ignored, as one of Intl.Collator's options has it.
  punctuationIgnored: () => {
    const Original = Intl.Collator;
    Intl.Collator = function (locales, options) {
      return new Original(locales, { ...options, ignorePunctuation: true });
    };
  },
  // No Bulgarian data: the browser falls back to another language.
  noBulgarian: () => {
    const Original = Intl.Collator;
    Intl.Collator = function (locales, options) {
      return new Original('en', options);
    };
  },
  noWebAssembly: () => {
    delete window.WebAssembly;
  },
  // The single file's module comes packed with gzip.
  noDecompression: () => {
    delete window.DecompressionStream;
  },
};

// Opens `url` in a browser context of its own (no service worker from another test), with the
// browser changed by `change` and the requests whose path ends with `blocked` failing; returns
// what the page shows once it has said that the quiz cannot start.
async function failedStart(run, url, { change, blocked } = {}) {
  const context = await run.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    if (change) await page.evaluateOnNewDocument(change);
    if (blocked) {
      await page.setRequestInterception(true);
      page.on('request', (request) =>
        new URL(request.url()).pathname.endsWith(blocked) ? request.abort() : request.continue(),
      );
    }
    await page.goto(url);
    await page.waitForFunction(
      (statusId, start) => document.getElementById(statusId).textContent.startsWith(start),
      { timeout: 10000 },
      ids.status,
      cannotStart,
    );
    return await page.evaluate((ids) => {
      const status = document.getElementById(ids.status);
      return {
        message: status.textContent,
        messageShown: !status.hidden && status.getBoundingClientRect().height > 0,
        formShown: !document.getElementById(ids.form).hidden,
        entries: document.querySelectorAll('[role=option]').length,
      };
    }, ids);
  } finally {
    await context.close();
  }
}

export function startUp(run) {
  describe('a start that fails', () => {
    const cases = [
      {
        name: 'a collation that sorts the settlements otherwise',
        change: browserChanges.punctuationIgnored,
        message:
          cannotStart +
          'Азбучната подредба на тази среда не е българската: на мястото на „с. Брестница“ излиза „с.Боснек“.',
      },
      {
        name: 'a browser without Bulgarian collation',
        change: browserChanges.noBulgarian,
        message: cannotStart + 'Браузърът няма данни за българската азбучна подредба',
      },
      { name: 'a browser without WebAssembly', change: browserChanges.noWebAssembly, message: notLoaded },
    ];
    for (const output of run.outputs) {
      for (const c of cases) {
        test(`${output.name}: ${c.name}`, { timeout: 30000 }, async () => {
          const shown = await failedStart(run, output.url(), { change: c.change });
          assert.deepEqual(shown, { message: c.message, messageShown: true, formShown: false, entries: 0 });
        });
      }
    }
    test('single file: a browser that cannot unpack it', { timeout: 30000 }, async () => {
      const shown = await failedStart(run, run.outputs[0].url(), { change: browserChanges.noDecompression });
      assert.deepEqual(shown, { message: notLoaded, messageShown: true, formShown: false, entries: 0 });
    });
    for (const blocked of ['caves-quiz.js', 'caves-quiz.wasm']) {
      test(`served page: ${blocked} does not load`, { timeout: 30000 }, async () => {
        const shown = await failedStart(run, run.site.url, { blocked });
        assert.deepEqual(shown, { message: notLoaded, messageShown: true, formShown: false, entries: 0 });
      });
    }
  });
}
