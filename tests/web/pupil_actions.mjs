// The shared table of pupil actions (tests/form/pupil_actions.h, exported to JSON by
// export_test_data), played on the single file from file:// and on the served page from
// 127.0.0.1, and checked as every window's runner checks it.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab } from './harness.mjs';

const listSize = 31;

export function pupilActions(run) {
  describe("the pupil's actions", () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const output of run.outputs) {
      // The quiz keeps no hold on the keyboard: Tab from «Чисти», the last of its controls, goes
      // on to the browser's, and comes back to the result box after them (a headless browser
      // has none, so there the next Tab comes back).
      test(`${output.name}: Tab from «Чисти» leaves the quiz, and comes back to the result box`, { timeout: 30000 }, async () => {
        await tab.load(output.url());
        for (const _ of ['name_list', 'settlement_list', 'clear_button']) await tab.page.keyboard.press('Tab');
        assert.equal((await tab.state()).focus, 'clear_button');
        await tab.page.keyboard.press('Tab');
        assert.ok(await tab.focusHasLeft(), 'the focus has left the quiz');
        await tab.page.keyboard.press('Tab');
        await tab.windowFocusBack();
        assert.equal((await tab.state()).focus, 'result_box');
      });

      for (const c of run.cases) {
        const skip = c.desktop_only && 'the browser keeps these keys for itself';
        test(`${output.name}: ${c.name}`, { skip, timeout: 30000 }, async () => {
          await tab.load(output.url());
          for (const step of c.steps) await tab.play(step);
          const shown = await tab.state();
          const expected = c.outcome;
          assert.equal(shown.focus, expected.focus, 'focus');
          assert.deepEqual(shown.names.picked, expected.name_pick ? [expected.name_pick] : [], 'name picked');
          assert.equal(shown.names.cursor, expected.name_cursor, 'name under the cursor');
          assert.deepEqual(shown.settlements.picked, expected.settlement_pick ? [expected.settlement_pick] : [], 'settlement picked');
          assert.equal(shown.settlements.cursor, expected.settlement_cursor, 'settlement under the cursor');
          assert.equal(shown.correct + shown.wrong, expected.pairs, 'pairs judged');
          assert.equal(shown.names.entries.length, listSize - expected.pairs, 'names left');
          assert.equal(shown.settlements.entries.length, listSize - expected.pairs, 'settlements left');
          // The quiz's own text, CR LF and all; the box shows it with plain line breaks.
          if (expected.result_line) {
            assert.equal(shown.resultText.split('\r\n')[0], expected.result_line, 'first line of the result');
            assert.ok(shown.resultText.includes('\r\n'), 'the result keeps its CR LF');
          } else {
            assert.equal(shown.resultText, '', 'an empty result box');
          }
          assert.equal(shown.resultShown, shown.resultText.replaceAll('\r\n', '\n'), 'what the box shows');
          if (expected.focus === 'result_box') assert.deepEqual(shown.caret, [0, 0], 'the caret at the start');
          assert.equal(shown.failureOpen, false, 'no failure shown');
          assert.deepEqual(tab.problems, [], 'no error on the console');
        });
      }
    }
  });
}
