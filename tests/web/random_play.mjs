// Random games played on the served page through real input, and step by step on a small
// reference model of a game written here, independently of the program, as the core's random
// play checks the quiz. Seeded; WEB_RANDOM_PLAY_SEED=<seed> replays one seed. A failing game
// prints its seed and its actions so far.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, randomFrom } from './harness.mjs';

const actionsPerGame = 50;
const seeds = process.env.WEB_RANDOM_PLAY_SEED ? [Number(process.env.WEB_RANDOM_PLAY_SEED)] : [1, 2, 3];

const tabOrder = ['result_box', 'name_list', 'settlement_list', 'clear_button'];
const listPlaces = ['name_list', 'settlement_list'];
const keysThatPick = ['up', 'down', 'home', 'end', 'space'];

// Mostly picks, so that pairs are judged; «Чисти» now and then. Fifty actions judge at most 25
// pairs, so a list is never empty when an action picks from it.
const kinds = [
  ['click', 60],
  ['key', 36],
  ['clear', 4],
];

// `pick` chooses among the entries left when the action runs. A click meant for a partner picks
// the entry that makes a right pair with the other list's pick, where there is one: blind
// picks would be right once in some thirty.
function randomGame(seed) {
  const random = randomFrom(seed);
  return Array.from({ length: actionsPerGame }, () => ({
    kind: random.weighted(kinds),
    place: random.anyOf(listPlaces),
    key: random.anyOf(keysThatPick),
    pick: random.below(1000),
    partner: random.below(3) === 0,
  }));
}

const describeAction = (action) =>
  ({
    click: `click ${action.partner ? 'the partner or ' : ''}entry #${action.pick} of ${action.place}`,
    key: `${action.key} in ${action.place}`,
    clear: 'click «Чисти»',
  })[action.kind];

// What the page should show, worked out from the answer key's rows by name.
class Model {
  constructor(rows, introText) {
    this.rows = new Map(rows.map((row) => [row.name, row]));
    this.refill();
    this.resultText = introText;
    // The window's design gives the captions a space after the colon; the quiz's own have none.
    this.captions = ['Вярно: ', 'Невярно: '];
    this.scores = [0, 0];
    this.focus = 'result_box';
    this.played = { right: 0, wrong: 0, newGames: 0 };
  }

  refill() {
    const byBulgarian = new Intl.Collator('bg').compare;
    const rows = [...this.rows.values()];
    this.lists = {
      name_list: { entries: rows.map((row) => row.name).sort(byBulgarian), pick: null, cursor: null },
      settlement_list: { entries: rows.map((row) => row.settlement).sort(byBulgarian), pick: null, cursor: null },
    };
  }

  // The focus goes round in tab order; tabbing into a list puts its cursor on the first entry
  // when it has none.
  tab() {
    this.focus = tabOrder[(tabOrder.indexOf(this.focus) + 1) % tabOrder.length];
    this.cursorToFirst();
  }

  cursorToFirst() {
    const list = this.lists[this.focus];
    if (list && list.cursor === null) list.cursor = list.entries[0] ?? null;
  }

  // The entry of `place` that makes a right pair with the other list's pick, if it is left.
  partner(place) {
    const found =
      place === 'settlement_list'
        ? this.rows.get(this.lists.name_list.pick)?.settlement
        : [...this.rows.values()].find((row) => row.settlement === this.lists.settlement_list.pick)?.name;
    return this.lists[place].entries.includes(found) ? found : null;
  }

  click(place, entry) {
    this.focus = place;
    this.pick(place, entry);
  }

  key(place, key) {
    const list = this.lists[place];
    const at = list.entries.indexOf(list.cursor);
    const last = list.entries.length - 1;
    const target = { up: Math.max(at - 1, 0), down: Math.min(at + 1, last), home: 0, end: last, space: at }[key];
    if (target >= 0) this.pick(place, list.entries[target]);
  }

  clear() {
    this.refill();
    this.resultText = '';
    this.captions = ['Вярно:', 'Невярно:'];
    this.scores = [0, 0];
    ++this.played.newGames;
    // A new game starts in the name list, its cursor on the first entry.
    this.focus = 'name_list';
    this.cursorToFirst();
  }

  pick(place, entry) {
    this.lists[place].pick = entry;
    this.lists[place].cursor = entry;
    const name = this.lists.name_list.pick;
    const settlement = this.lists.settlement_list.pick;
    if (name === null || settlement === null) return;
    const row = this.rows.get(name);
    if (row.settlement === settlement) {
      this.resultText = `Вярно: Пещерата ${name} е близо до ${settlement}\r\n ${row.description}`;
      this.captions[0] = `Вярно: ${++this.scores[0]}`;
      ++this.played.right;
    } else {
      this.resultText = `Грешка: ${name} - ${settlement}\r\nпещерата ${name} се намира в ${row.region}\r\n`;
      this.captions[1] = `Невярно: ${++this.scores[1]}`;
      ++this.played.wrong;
    }
    for (const [list, judged] of [
      [this.lists.name_list, name],
      [this.lists.settlement_list, settlement],
    ]) {
      list.entries = list.entries.filter((entry) => entry !== judged);
      list.pick = null;
      if (list.cursor === judged) list.cursor = null;
    }
    this.focus = 'result_box';
  }

  shown() {
    const list = ({ entries, pick, cursor }) => ({ entries, picked: pick === null ? [] : [pick], cursor: cursor ?? '' });
    return {
      focus: this.focus,
      names: list(this.lists.name_list),
      settlements: list(this.lists.settlement_list),
      resultText: this.resultText,
      captions: this.captions,
    };
  }
}

// Plays the action on the page as a pupil would and on the model.
async function play(tab, model, action) {
  if (action.kind === 'clear') {
    await tab.play({ act: 'click', place: 'clear_button' });
    model.clear();
    return;
  }
  const list = model.lists[action.place];
  if (action.kind === 'click') {
    const entry = (action.partner && model.partner(action.place)) || list.entries[action.pick % list.entries.length];
    await tab.play({ act: 'click', place: action.place, text: entry });
    model.click(action.place, entry);
    return;
  }
  while (model.focus !== action.place) {
    await tab.play({ act: 'tab' });
    model.tab();
  }
  await tab.play({ act: 'key', key: action.key });
  model.key(action.place, action.key);
}

export function randomPlay(run) {
  describe('random play', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const seed of seeds) {
      test(`served page, seed ${seed}: ${actionsPerGame} random actions match the model`, { timeout: 120000 }, async () => {
        await tab.load(run.site.url);
        const model = new Model(run.pairs, run.design.intro_text);
        const actions = randomGame(seed);
        const compare = async (played) => {
          const { focus, names, settlements, resultText, captions, failureOpen } = await tab.state();
          const where = `seed ${seed}, ${played} actions:\n${actions
            .slice(0, played)
            .map((action) => `  ${describeAction(action)}\n`)
            .join('')}replay with WEB_RANDOM_PLAY_SEED=${seed}`;
          assert.deepEqual({ focus, names, settlements, resultText, captions }, model.shown(), where);
          assert.equal(failureOpen, false, `${where}: no failure shown`);
          assert.deepEqual(tab.problems, [], `${where}: no error on the console`);
        };
        // The lists as the page first fills them, in the model's Bulgarian order.
        await compare(0);
        for (const [done, action] of actions.entries()) {
          await play(tab, model, action);
          await compare(done + 1);
        }
        const { right, wrong, newGames } = model.played;
        console.log(`# seed ${seed}: ${right} right and ${wrong} wrong pairs, ${newGames} new games`);
      });
    }
  });
}
