// A whole game of 31 right pairs: with the mouse on the single file, and with the keyboard
// alone on the served page.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab } from './harness.mjs';

export function wholeGame(run) {
  describe('a whole game', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    const pickers = {
      mouse: async (pair) => {
        await tab.play({ act: 'click', place: 'name_list', text: pair.name });
        await tab.play({ act: 'click', place: 'settlement_list', text: pair.settlement });
      },
      // From the result box, where each verdict leaves the focus: in each list, Ctrl with the
      // arrows moves the cursor without picking, and Space picks.
      keyboard: async (pair) => {
        for (const [place, list, text] of [
          ['name_list', 'names', pair.name],
          ['settlement_list', 'settlements', pair.settlement],
        ]) {
          await tab.play({ act: 'tab' });
          const at = (await tab.state())[list].entries.indexOf(text);
          assert.ok(at >= 0, `${text} in ${place}`);
          await tab.play({ act: 'key', key: 'home', ctrl: true });
          for (let step = 0; step < at; ++step) await tab.play({ act: 'key', key: 'down', ctrl: true });
          await tab.play({ act: 'key', key: 'space' });
        }
      },
    };
    const games = [
      { output: run.outputs[0], by: 'mouse' },
      { output: run.outputs[1], by: 'keyboard' },
    ];
    for (const { output, by } of games) {
      test(`${output.name}: 31 right pairs picked with the ${by}`, { timeout: 120000 }, async () => {
        await tab.load(output.url());
        for (const [played, pair] of run.pairs.entries()) {
          await pickers[by](pair);
          const shown = await tab.state();
          const verdict = `Вярно: Пещерата ${pair.name} е близо до ${pair.settlement}`;
          assert.equal(shown.resultText.split('\r\n')[0], verdict);
          assert.deepEqual([shown.correct, shown.wrong], [played + 1, 0]);
          assert.equal(shown.focus, 'result_box');
        }
        const end = await tab.state();
        assert.deepEqual([end.names.entries, end.settlements.entries], [[], []]);
      });
    }

    // Closing the page in the middle of a game asks first, as Ctrl+W on the wrong key would
    // lose it; before the first pair and after «Чисти» there is nothing to lose.
    const stages = [
      { stage: 'before the first pair', pairs: 0, clear: false, asks: false },
      { stage: 'after a pair', pairs: 1, clear: false, asks: true },
      { stage: 'after «Чисти»', pairs: 1, clear: true, asks: false },
    ];
    test(`served page: closing it asks first only in the middle of a game`, { timeout: 60000 }, async () => {
      for (const { stage, pairs, clear, asks } of stages) {
        const own = await QuizTab.open(run.browser, run.browserName);
        await own.load(run.site.url);
        for (const pair of run.pairs.slice(0, pairs)) {
          await own.play({ act: 'click', place: 'name_list', text: pair.name });
          await own.play({ act: 'click', place: 'settlement_list', text: pair.settlement });
        }
        if (clear) await own.play({ act: 'click', place: 'clear_button' });
        const closed = new Promise((resolve) => own.page.once('close', resolve));
        await own.page.close({ runBeforeUnload: true });
        await closed;
        assert.equal(own.leavingAsked, asks ? 1 : 0, `${stage}: asked before closing`);
      }
    });
  });
}
