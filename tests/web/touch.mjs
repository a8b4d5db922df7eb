// Touch on a phone held upright (360 × 640, the one-column layout): a tap picks the entry it
// lifts from, so a pair is judged by two taps; a swipe scrolls the list and picks nothing.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, ids } from './harness.mjs';

export function touch(run) {
  describe('touch', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
      await tab.page.setViewport({ width: 360, height: 640, hasTouch: true, isMobile: true });
    });

    for (const output of run.outputs) {
      test(`${output.name}: two taps judge a pair`, { timeout: 30000 }, async () => {
        await tab.load(output.url());
        for (const [place, text] of [
          ['settlement_list', 'гр.Дряново'],
          ['name_list', 'Бачо Киро'],
        ]) {
          const at = await tab.entryPoint(place, text);
          await tab.page.touchscreen.tap(at.x, at.y);
        }
        const shown = await tab.state();
        assert.equal(shown.resultText.split('\r\n')[0], 'Вярно: Пещерата Бачо Киро е близо до гр.Дряново');
        assert.equal(shown.focus, 'result_box');
        // The verdict is in view, at the foot of the column.
        await tab.settle();
        const box = await tab.placeInView(ids.result_box);
        assert.ok(box.top >= 0 && box.bottom <= box.viewport, `the result box in view: from ${box.top} to ${box.bottom} px`);
      });

      // Firefox on the desktop moves no list under touch input from WebDriver: the swipe ends
      // as a drag of the mouse does, on the entry it is let go on.
      const noPanning = run.browserName === 'firefox' && 'Firefox on the desktop pans nothing by touch';
      test(`${output.name}: a swipe scrolls a list and picks nothing`, { skip: noPanning, timeout: 30000 }, async () => {
        await tab.load(output.url());
        // From near the list's bottom edge up to near its top.
        const box = await (await tab.page.$('#name-list')).boundingBox();
        const x = box.x + box.width / 2;
        const touchscreen = tab.page.touchscreen;
        await touchscreen.touchStart(x, box.y + box.height - 20);
        for (let step = 1; step <= 10; ++step) {
          await touchscreen.touchMove(x, box.y + box.height - 20 - ((box.height - 40) * step) / 10);
        }
        await touchscreen.touchEnd();
        const shown = await tab.state();
        assert.deepEqual(shown.names.picked, []);
        assert.ok(await tab.page.$eval('#name-list', (list) => list.scrollTop > 0), 'the list scrolled');
      });
    }
  });
}
