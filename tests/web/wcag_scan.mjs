// An automated WCAG 2.2 AA scan with axe-core, on the page as it opens and after a judged pair,
// in the wide layout and in the narrow one. axe-core comes from the harness's own node_modules
// and is put into the page by the test: nothing is fetched.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { QuizTab } from './harness.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const wcag22aa = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

const layouts = {
  wide: { width: 1280, height: 800 },
  narrow: { width: 360, height: 640 },
};

// What axe-core finds against WCAG 2.2 AA, one line for each rule broken, naming its elements.
async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async (tags) => {
    const found = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return found.violations.map(
      (rule) => `${rule.id}: ${rule.help} (${rule.nodes.map((node) => node.target.join(' ')).join(', ')})`,
    );
  }, wcag22aa);
}

export function wcagScan(run) {
  describe('WCAG 2.2 AA, scanned by axe-core', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const output of run.outputs) {
      for (const [layout, size] of Object.entries(layouts)) {
        test(`${output.name}, ${layout} layout: as it opens and after a judged pair`, { timeout: 60000 }, async () => {
          await tab.page.setViewport(size);
          await tab.load(output.url());
          assert.deepEqual(await violations(tab.page), [], 'as it opens');
          const pair = run.pairs[0];
          await tab.play({ act: 'click', place: 'name_list', text: pair.name });
          await tab.play({ act: 'click', place: 'settlement_list', text: run.pairs[1].settlement });
          assert.equal((await tab.state()).wrong, 1, 'a pair judged');
          assert.deepEqual(await violations(tab.page), [], 'after a judged pair');
        });
      }
    }
  });
}
