// Random clicks and key presses on the served page, with the game's invariants checked after
// every event, as the desktop window's storm checks them. Seeded and bounded in count;
// WEB_STORM_SEED=<seed> replays one seed. Letters typed quickly join into one search as a
// pupil's would, so a replay may search a little differently; every invariant holds either way.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, ids, randomFrom } from './harness.mjs';

const eventsPerSeed = 250;
const seeds = process.env.WEB_STORM_SEED ? [Number(process.env.WEB_STORM_SEED)] : [1, 2, 3];
const listSize = 31;

// Ctrl+Page Up/Down belong to the browser, so Ctrl comes only with the other list keys.
const listKeys = ['up', 'down', 'home', 'end', 'page_up', 'page_down'];
const ctrlListKeys = ['up', 'down', 'home', 'end'];
const otherKeys = ['Tab', 'ShiftTab', 'Space', 'Enter', 'Escape'];
const letters = ['г', 'с', 'Б', 'м', 'я', 'к'];

// A pair is judged about once in 30 events; «Чисти», on purpose, about once in 300, and most
// clicks that land on it are moved elsewhere, so that games get deep.
const kinds = [
  ['clear', 3],
  ['letter', 150],
  ['list key', 250],
  ['other key', 120],
  ['click', 480],
];

// Plays one random event and says what it was, and whether it may only move a cursor.
async function playOne(tab, random) {
  const kind = random.weighted(kinds);
  const keyboard = tab.page.keyboard;
  switch (kind) {
    case 'clear':
      await tab.play({ act: 'click', place: 'clear_button' });
      return { done: 'click on «Чисти»', onlyMoves: false };
    case 'letter': {
      const ctrl = random.below(4) === 0;
      const letter = random.anyOf(letters);
      await tab.typeCharacter(letter, ctrl);
      return { done: `${ctrl ? 'Ctrl+' : ''}letter ${letter}`, onlyMoves: ctrl };
    }
    case 'list key': {
      const ctrl = random.below(3) === 0;
      const key = random.anyOf(ctrl ? ctrlListKeys : listKeys);
      await tab.play({ act: 'key', key, ctrl });
      return { done: `${ctrl ? 'Ctrl+' : ''}${key}`, onlyMoves: ctrl };
    }
    case 'other key': {
      const key = random.anyOf(otherKeys);
      if (key === 'ShiftTab') await tab.play({ act: 'back_tab' });
      else await keyboard.press(key === 'Space' ? ' ' : key);
      return { done: key, onlyMoves: false };
    }
    case 'click': {
      const form = await (await tab.page.$(`#${ids.form}`)).boundingBox();
      let point;
      let onClear;
      do {
        point = { x: form.x + random.next() * form.width, y: form.y + random.next() * form.height };
        onClear = await tab.page.evaluate(
          (x, y, clearId) => !!document.elementFromPoint(x, y)?.closest(`#${clearId}`),
          point.x,
          point.y,
          ids.clear_button,
        );
      } while (onClear && random.below(20) !== 0);
      await tab.page.mouse.click(point.x, point.y);
      return { done: `click at ${Math.round(point.x)},${Math.round(point.y)}`, onlyMoves: false };
    }
  }
}

export function storms(run) {
  describe('event storms', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const seed of seeds) {
      test(`served page, seed ${seed}: ${eventsPerSeed} random events keep the game right`, { timeout: 60000 }, async () => {
        await tab.load(run.site.url);
        const random = randomFrom(seed);
        let before = await tab.state();
        let judged = 0;
        let restarts = 0;
        for (let event = 1; event <= eventsPerSeed; ++event) {
          const { done, onlyMoves } = await playOne(tab, random);
          const now = await tab.state();
          const where = `seed ${seed}, event ${event} (${done})`;
          const total = now.correct + now.wrong;
          const totalBefore = before.correct + before.wrong;

          assert.equal(now.failureOpen, false, `${where}: no failure shown`);
          assert.deepEqual(tab.problems, [], `${where}: no error on the console`);
          assert.equal(now.names.entries.length, listSize - total, `${where}: names left`);
          assert.equal(now.settlements.entries.length, listSize - total, `${where}: settlements left`);
          const restarted = total < totalBefore || (now.resultText === '' && before.resultText !== '');
          if (onlyMoves) {
            assert.deepEqual(
              [now.names.picked, now.settlements.picked],
              [before.names.picked, before.settlements.picked],
              `${where}: Ctrl moves the cursor only`,
            );
          }
          if (now.resultText === '') {
            assert.equal(total, 0, `${where}: only «Чисти» empties the result box`);
          } else {
            assert.ok(total - totalBefore <= 1, `${where}: at most one pair an event`);
          }
          if (total === totalBefore && !restarted) {
            assert.equal(now.resultText, before.resultText, `${where}: the result box unchanged`);
          }
          if (total > totalBefore) {
            ++judged;
            assert.deepEqual([now.names.picked, now.settlements.picked], [[], []], `${where}: no pick kept`);
            assert.equal(now.focus, 'result_box', `${where}: the verdict takes the focus`);
            const verdict = now.correct > before.correct ? 'Вярно: Пещерата ' : 'Грешка: ';
            assert.ok(now.resultText.startsWith(verdict), `${where}: the verdict agrees with the scores`);
          } else if (restarted) {
            ++restarts;
            assert.deepEqual([now.correct, now.wrong], [0, 0], `${where}: a new game`);
            assert.equal(now.focus, 'name_list', `${where}: a new game starts in the name list`);
          }
          before = now;
        }
        assert.ok(judged > 0, `seed ${seed}: no pair judged`);
        console.log(`# seed ${seed}: ${judged} pairs judged, ${restarts} restarts`);
      });
    }
  });
}
