// What a list leaves to the browser: Ctrl with a character that finds no entry (the browser
// zooms with Ctrl and +, - or 0, and copies with Ctrl+C), and a press on its scroll bar, which
// scrolls and picks nothing wherever it is let go.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, ids } from './harness.mjs';

// Typed with Ctrl into the name list, its cursor and pick on «Бачо Киро». No cave starts with a
// Latin c or with Ю; «Магура» is the first cave after the cursor that starts with М.
const ctrlCharacters = [
  { character: '+', movesTo: null },
  { character: '-', movesTo: null },
  { character: '0', movesTo: null },
  { character: 'c', movesTo: null },
  { character: 'ю', movesTo: null },
  { character: 'м', movesTo: 'Магура' },
];

export function leftToTheBrowser(run) {
  describe('what the lists leave to the browser', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    test('served page: Ctrl with a character that finds no entry belongs to the browser', { timeout: 30000 }, async () => {
      await tab.load(run.site.url);
      // Heard where the browser would act on the key, after the page's own handlers.
      await tab.page.evaluate(() => {
        window.keysSeen = [];
        window.addEventListener('keydown', (event) => window.keysSeen.push({ key: event.key, prevented: event.defaultPrevented }));
      });
      await tab.play({ act: 'click', place: 'name_list', text: 'Бачо Киро' });
      for (const { character, movesTo } of ctrlCharacters) {
        // Apart from the letters before, so that each starts a search of its own.
        await tab.play({ act: 'pause' });
        const before = await tab.state();
        await tab.typeCharacter(character, true);
        const now = await tab.state();
        const seen = await tab.page.evaluate((key) => window.keysSeen.filter((event) => event.key === key), character);
        const where = `Ctrl+${character}`;
        assert.deepEqual(seen, [{ key: character, prevented: movesTo !== null }], `${where}: left to the browser only when it finds nothing`);
        assert.equal(now.names.cursor, movesTo ?? before.names.cursor, `${where}: the cursor`);
        assert.deepEqual([now.names.picked, now.settlements.picked], [['Бачо Киро'], []], `${where}: the picks stay`);
        assert.equal(now.focus, 'name_list', `${where}: the focus stays`);
      }
    });

    for (const place of ['name_list', 'settlement_list']) {
      test(`served page: a press on the scroll bar of the ${place}, let go on an entry, picks nothing`, { timeout: 30000 }, async () => {
        await tab.load(run.site.url);
        const list = await tab.page.$(`#${ids[place]}`);
        const box = await list.boundingBox();
        const { inside, bar } = await list.evaluate((element) => ({
          inside: element.clientLeft,
          bar: element.offsetWidth - element.clientWidth - 2 * element.clientLeft,
        }));
        assert.ok(bar > 0, 'the browser draws the scroll bar beside the entries');
        // On the scroll bar's track below its thumb, then left onto the entries.
        const press = { x: box.x + box.width - inside - bar / 2, y: box.y + box.height * 0.75 };
        const release = { x: box.x + box.width / 2, y: press.y };
        const mouse = tab.page.mouse;
        await mouse.move(press.x, press.y);
        await mouse.down();
        await mouse.move(release.x, release.y, { steps: 5 });
        assert.ok(
          await tab.page.evaluate((x, y) => document.elementFromPoint(x, y)?.getAttribute('role') === 'option', release.x, release.y),
          'let go on an entry',
        );
        await mouse.up();
        const shown = await tab.state();
        assert.deepEqual([shown.names.picked, shown.settlements.picked], [[], []]);
        // The browser may scroll smoothly, after the button is let go.
        await tab.page.waitForFunction((id) => document.getElementById(id).scrollTop > 0, { timeout: 10000 }, ids[place]);
      });
    }
  });
}
