// What assistive technology is given, read from Chromium's accessibility tree (the DevTools
// protocol's full tree): the lists' roles, names and sizes, the entry under the cursor, the
// picked state, the result box's name and description, the button's name. Firefox's tree has no
// such call, so these run in Chromium only.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, ids } from './harness.mjs';

const hint = 'Стрелките и буквите избират веднага. С Ctrl те само местят курсора, а интервалът избира.';
const lists = [
  { place: 'name_list', id: ids.name_list, name: 'Име на пещера' },
  { place: 'settlement_list', id: ids.settlement_list, name: 'Местонахождение- село,град' },
];

const readingOrder = [
  'title',
  ids.result_box,
  'name-heading',
  ids.name_list,
  'settlement-heading',
  ids.settlement_list,
  ids.correct_label,
  ids.clear_button,
  ids.wrong_label,
];

// The tree as assistive technology gets it, in its own order: each element that has an id, by that id, with its
// role, name, description, states and, for a list box, its entries and the one under the cursor.
async function accessibilityTree(page) {
  const cdp = await page.createCDPSession();
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
    const idOf = new Map();
    const walk = (node) => {
      const at = node.attributes?.indexOf('id') ?? -1;
      if (at >= 0) idOf.set(node.backendNodeId, node.attributes[at + 1]);
      for (const child of node.children ?? []) walk(child);
    };
    walk(root);
    const byAxId = new Map(nodes.map((node) => [node.nodeId, node]));
    const byElement = new Map(nodes.map((node) => [node.backendDOMNodeId, node]));
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value;
    const described = (node) => ({
      role: node.role?.value,
      name: node.name?.value,
      description: node.description?.value ?? '',
      readonly: property(node, 'readonly')?.value === true,
      selected: property(node, 'selected')?.value === true,
      options: (node.childIds ?? [])
        .map((id) => byAxId.get(id))
        .filter((child) => child?.role?.value === 'option')
        .map((child) => ({ name: child.name?.value, selected: property(child, 'selected')?.value === true })),
      cursor:
        property(node, 'activedescendant')?.relatedNodes?.map((related) => byElement.get(related.backendDOMNodeId)?.name?.value) ??
        [],
    });
    const tree = {};
    for (const node of nodes) {
      const id = idOf.get(node.backendDOMNodeId);
      if (id && !node.ignored) tree[id] = described(node);
    }
    return tree;
  } finally {
    await cdp.detach();
  }
}

export function accessibilityTreeSuite(run) {
  const skip = run.browserName !== 'chromium' && 'the full accessibility tree is a Chromium call';
  describe("what assistive technology is given (Chromium's accessibility tree)", { skip }, () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const output of run.outputs) {
      test(`${output.name}: as it opens`, { timeout: 30000 }, async () => {
        await tab.load(output.url());
        const tree = await accessibilityTree(tab.page);
        for (const list of lists) {
          const shown = tree[list.id];
          assert.equal(shown?.role, 'listbox', `${list.place} is a list box`);
          assert.equal(shown.name, list.name, `${list.place} named by its heading`);
          assert.equal(shown.description, hint, `${list.place} described by the hint`);
          assert.equal(shown.options.length, 31, `${list.place} has 31 entries`);
          assert.deepEqual(shown.options.filter((option) => option.selected), [], `nothing picked in ${list.place}`);
        }
        const result = tree[ids.result_box];
        assert.deepEqual(
          { role: result?.role, name: result?.name, readonly: result?.readonly, description: result?.description },
          { role: 'textbox', name: 'Резултат', readonly: true, description: hint },
        );
        const clear = tree[ids.clear_button];
        assert.equal(clear?.role, 'button');
        assert.ok(clear.name.startsWith('Чисти'), `the button's name «${clear.name}» starts with its caption`);
        // A screen reader reads the page in its tab order: the title, the result box with the
        // intro, each list after its heading, then the scores and «Чисти».
        assert.deepEqual(
          Object.keys(tree).filter((id) => readingOrder.includes(id)),
          readingOrder,
          'the order in which a screen reader meets the controls',
        );
      });

      test(`${output.name}: the cursor, the pick and the score`, { timeout: 30000 }, async () => {
        await tab.load(output.url());
        const { names } = await tab.state();
        // Into the name list, its cursor moved two entries down with Ctrl: no pick.
        await tab.play({ act: 'tab' });
        await tab.play({ act: 'key', key: 'home', ctrl: true });
        await tab.play({ act: 'key', key: 'down', ctrl: true });
        await tab.play({ act: 'key', key: 'down', ctrl: true });
        let list = (await accessibilityTree(tab.page))[ids.name_list];
        assert.deepEqual(list.cursor, [names.entries[2]], 'the entry under the cursor');
        assert.deepEqual(list.options.filter((option) => option.selected), [], 'a moved cursor picks nothing');
        // Space picks it: it alone is picked.
        await tab.play({ act: 'key', key: 'space' });
        list = (await accessibilityTree(tab.page))[ids.name_list];
        assert.deepEqual(list.options.filter((option) => option.selected).map((option) => option.name), [names.entries[2]]);
        // A settlement picked with the mouse judges the pair; the score becomes the result box's
        // description.
        const pair = run.pairs.find((p) => p.name === names.entries[2]);
        await tab.play({ act: 'click', place: 'settlement_list', text: pair.settlement });
        const tree = await accessibilityTree(tab.page);
        assert.equal(tree[ids.result_box].description, 'Вярно: 1, Невярно: 0');
        for (const each of lists) {
          assert.equal(tree[each.id].options.length, 30, `${each.place} lost the judged pair`);
          assert.deepEqual(tree[each.id].options.filter((option) => option.selected), [], `nothing picked in ${each.place}`);
        }
      });
    }
  });
}
