// A failure inside a pupil's action is shown in Bulgarian over the page, and the quiz goes on.
// The page is made to refuse one change of its elements, as a browser extension or a translator
// that rewrote the page could.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, ids } from './harness.mjs';

const refusedRemoval =
  'Проверката на избраната двойка не успя.\n' +
  'Страницата не позволи махането от списък (name-list)\n\n' +
  'Бутонът „Чисти“ започва нова игра.';

export function failures(run) {
  describe('a failure while playing', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const output of run.outputs) {
      test(`${output.name}: is told in a dialog, and «Чисти» plays on`, { timeout: 30000 }, async () => {
        await tab.load(output.url());
        await tab.page.evaluate(() => {
          const remove = Element.prototype.remove;
          Element.prototype.remove = function () {
            Element.prototype.remove = remove;
            throw new Error('refused');
          };
        });
        await tab.play({ act: 'click', place: 'name_list', text: 'Каците' });
        await tab.play({ act: 'click', place: 'settlement_list', text: 'с.Церово' });
        const told = await tab.page.evaluate((ids) => {
          const dialog = document.getElementById(ids.failure);
          return {
            open: dialog.open,
            role: dialog.getAttribute('role'),
            title: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
            message: document.getElementById(dialog.getAttribute('aria-describedby')).textContent,
          };
        }, ids);
        assert.deepEqual(told, { open: true, role: 'alertdialog', title: 'Грешка', message: refusedRemoval });

        const close = await tab.page.$(`#${ids.failure} button`);
        await close.click();
        assert.equal(await tab.page.$eval(`#${ids.failure}`, (dialog) => dialog.open), false, 'the dialog closes');

        await tab.play({ act: 'click', place: 'clear_button' });
        await tab.play({ act: 'click', place: 'settlement_list', text: 'гр.Дряново' });
        await tab.play({ act: 'click', place: 'name_list', text: 'Бачо Киро' });
        const shown = await tab.state();
        assert.equal(shown.resultText.split('\r\n')[0], 'Вярно: Пещерата Бачо Киро е близо до гр.Дряново');
        assert.deepEqual([shown.correct, shown.wrong, shown.names.entries.length], [1, 0, 30]);
        assert.equal(shown.focus, 'result_box');
      });
    }
  });
}
