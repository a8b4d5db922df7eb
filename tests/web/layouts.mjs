// The page's two layouts. On a phone held upright (320 and 360 CSS px wide): one column in tab
// order, no horizontal scrolling, text a browser's default size, targets a finger's size. On a
// desktop (1280 × 800): the window's design, each control at its share of the form box, the box
// centred in the browser's window. In between, at 200 % zoom and in short windows, whichever
// the page chooses cuts nothing off and keeps text and targets large enough.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { QuizTab, ids } from './harness.mjs';

const leastTextPx = 16;
const leastTargetPx = 44;
// The one column, top to bottom: the title, each list under its heading, the scores beside
// «Чисти», the result box.
const columnOrder = [
  ['title'],
  ['name-heading'],
  [ids.name_list],
  ['settlement-heading'],
  [ids.settlement_list],
  [ids.correct_label, ids.clear_button, ids.wrong_label],
  [ids.result_box],
];

// Browser windows where either layout may be chosen: 1280 × 800 at 200 % zoom, the smallest
// desktop windows, a wide and short one. Whichever it is, nothing is cut off or too small.
const anySizes = [
  [640, 400],
  [700, 500],
  [800, 600],
  [1366, 682],
];
const leastWcagTargetPx = 24;

// Every rectangle of the form's controls, and what the narrow layout's rules are about.
function measure(page, controlIds) {
  return page.evaluate((controlIds) => {
    const rect = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    };
    const form = document.getElementById('quiz-form');
    const textElements = [...form.querySelectorAll('*')].filter((element) =>
      [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim()),
    );
    return {
      viewport: { width: window.innerWidth, height: window.innerHeight },
      scrollWidth: document.documentElement.scrollWidth,
      form: rect(form),
      controls: Object.fromEntries(controlIds.map((id) => [id, rect(document.getElementById(id))])),
      smallestText: Math.min(...textElements.map((element) => parseFloat(getComputedStyle(element).fontSize))),
      // Texts that do not fit their box: cut off, or shortened with an ellipsis.
      cutOff: [...form.querySelectorAll('h1, h2, p, button, [role=option]')]
        .filter((element) => element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1)
        .map((element) => element.textContent),
      lowestRow: Math.min(...[...form.querySelectorAll('[role=option]')].map((entry) => entry.getBoundingClientRect().height)),
    };
  }, controlIds);
}

export function layouts(run) {
  describe('the layouts', () => {
    let tab;
    before(async () => {
      tab = await QuizTab.open(run.browser, run.browserName);
    });

    for (const output of run.outputs) {
      for (const width of [320, 360]) {
        test(`${output.name}: one column at ${width} × 640`, { timeout: 30000 }, async () => {
          await tab.page.setViewport({ width, height: 640 });
          await tab.load(output.url());
          // The focus starts in the result box, last in the column; the page opens at its title.
          await tab.settle();
          assert.equal((await tab.placeInView('title')).scrollY, 0, 'the page opens at its title');
          assert.equal((await tab.state()).focus, 'result_box');
          const shown = await measure(tab.page, columnOrder.flat());
          assert.ok(shown.scrollWidth <= shown.viewport.width, `no horizontal scroll: ${shown.scrollWidth} > ${width}`);
          assert.ok(shown.smallestText >= leastTextPx, `text ${shown.smallestText} px`);
          assert.ok(shown.lowestRow >= leastTargetPx, `list rows ${shown.lowestRow} px high`);
          assert.ok(shown.controls[ids.clear_button].height >= leastTargetPx, 'the button a finger high');
          // Each row below the one before it; controls on one row side by side, left to right.
          let bottom = -Infinity;
          for (const row of columnOrder) {
            const boxes = row.map((id) => shown.controls[id]);
            for (const [i, box] of boxes.entries()) {
              assert.ok(box.top >= bottom - 0.5, `${row[i]} below what comes before it`);
              assert.ok(box.left >= -0.5 && box.left + box.width <= width + 0.5, `${row[i]} within the screen`);
              if (i > 0) assert.ok(box.left >= boxes[i - 1].left + boxes[i - 1].width - 0.5, `${row[i]} right of ${row[i - 1]}`);
            }
            bottom = Math.max(...boxes.map((box) => box.top + box.height));
          }
        });
      }

      test(`${output.name}: nothing cut off or too small at ${anySizes.map((size) => size.join(' × ')).join(', ')}`, { timeout: 30000 }, async () => {
        for (const [width, height] of anySizes) {
          await tab.page.setViewport({ width, height });
          await tab.load(output.url());
          const shown = await measure(tab.page, [ids.clear_button]);
          const at = `at ${width} × ${height}`;
          assert.ok(shown.scrollWidth <= width, `no horizontal scroll ${at}`);
          assert.deepEqual(shown.cutOff, [], `texts cut off ${at}`);
          assert.ok(shown.smallestText >= leastTextPx, `text ${shown.smallestText} px ${at}`);
          assert.ok(shown.lowestRow >= leastWcagTargetPx, `list rows ${shown.lowestRow} px high ${at}`);
          assert.ok(shown.controls[ids.clear_button].height >= leastWcagTargetPx, `«Чисти» high enough ${at}`);
        }
      });

      test(`${output.name}: the design, scaled and centred, at 1280 × 800`, { timeout: 30000 }, async () => {
        await tab.page.setViewport({ width: 1280, height: 800 });
        await tab.load(output.url());
        const design = run.design;
        const shown = await measure(tab.page, design.controls.map((control) => control.id));
        const form = shown.form;
        // The design's proportions, as large as the window allows, in its middle.
        const scale = Math.min(shown.viewport.width / design.width, shown.viewport.height / design.height);
        const near = (actual, expected, what) =>
          assert.ok(Math.abs(actual - expected) <= 2, `${what}: ${actual.toFixed(1)} px, not ${expected.toFixed(1)} px`);
        near(form.width, design.width * scale, 'form width');
        near(form.height, design.height * scale, 'form height');
        near(form.left, (shown.viewport.width - form.width) / 2, 'form centred across');
        near(form.top, (shown.viewport.height - form.height) / 2, 'form centred down');
        for (const control of design.controls) {
          const box = shown.controls[control.id];
          near(box.left - form.left, (control.left / design.width) * form.width, `${control.id} left`);
          near(box.top - form.top, (control.top / design.height) * form.height, `${control.id} top`);
          near(box.width, (control.width / design.width) * form.width, `${control.id} width`);
          near(box.height, (control.height / design.height) * form.height, `${control.id} height`);
        }
        assert.ok(shown.scrollWidth <= shown.viewport.width, 'no horizontal scroll');
      });
    }
  });
}
