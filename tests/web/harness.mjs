// What every browser test of the page needs: Debian's Chromium or Firefox started once, the
// served page on a server of its own on 127.0.0.1, and the page played as a pupil plays it,
// with real pointer and key input, and read back from what the page shows.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const browsers = {
  chromium: () =>
    puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      // Scroll bars drawn as a pupil's Chromium draws them, beside a list's entries: puppeteer
      // hides them in headless mode.
      ignoreDefaultArgs: ['--hide-scrollbars'],
      // Chromium's sandbox refuses to run as root, as CI does.
      args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-features=Translate'],
    }),
  firefox: () =>
    puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true }),
};

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// A static server for the folder, as any web server would serve it. `requests` lists every path
// asked for, in order.
export async function serveFolder(folder) {
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    try {
      if (!file.startsWith(normalize(folder))) throw new Error('outside the folder');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    // Stops the server at once, as a server that has gone away, its open connections too.
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

export const fileUrl = (path) => pathToFileURL(path).href;

// A small seeded generator (mulberry32): the same seed, the same run of random play.
export function randomFrom(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  // One of [choice, weight] pairs, each as often as its share of the weights.
  const weighted = (choices) => {
    let roll = below(choices.reduce((sum, [, weight]) => sum + weight, 0));
    return choices.find(([, weight]) => (roll -= weight) < 0)[0];
  };
  return { next, below, anyOf: (choices) => choices[below(choices.length)], weighted };
}

// The page's elements, by the ids the page gives them (src/web/page_ids.h).
export const ids = {
  result_box: 'result-box',
  name_list: 'name-list',
  settlement_list: 'settlement-list',
  clear_button: 'clear-button',
  correct_label: 'correct-label',
  wrong_label: 'wrong-label',
  form: 'quiz-form',
  status: 'status',
  failure: 'failure',
};

const keyNames = {
  up: 'ArrowUp',
  down: 'ArrowDown',
  home: 'Home',
  end: 'End',
  page_up: 'PageUp',
  page_down: 'PageDown',
  space: ' ',
  escape: 'Escape',
};

// Longer than the page's interval between the letters of one search (500 ms).
const pauseMs = 700;

// One tab of the browser with the quiz in it. `problems` lists what the page reported on the
// browser's console as an error since it was loaded: a script error, a refusal of its
// Content-Security-Policy.
export class QuizTab {
  constructor(page, browserName) {
    this.page = page;
    this.browserName = browserName;
    this.problems = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push(message.text().slice(0, 300));
    });
    page.on('pageerror', (error) => this.problems.push(String(error).slice(0, 300)));
    // In the middle of a game the browser asks before the page is left; a test that loads the
    // page again leaves it as a pupil who answers yes.
    this.leavingAsked = 0;
    page.on('dialog', async (dialog) => {
      if (dialog.type() !== 'beforeunload') return;
      ++this.leavingAsked;
      await dialog.accept();
    });
  }

  static async open(browser, browserName) {
    return new QuizTab(await browser.newPage(), browserName);
  }

  // Loads the page and waits until the quiz has started: the loading message gone, both lists
  // filled.
  async load(url) {
    this.problems = [];
    await this.page.goto(url);
    await this.page.waitForFunction(
      (statusId) => document.getElementById(statusId).hidden,
      { timeout: 10000 },
      ids.status,
    );
  }

  // Waits until the page has drawn two frames and a little more: a browser may scroll to the
  // focus, or to a text box's caret, on a later frame than the one that moved it.
  settle() {
    return this.page.evaluate(
      () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 100)))),
    );
  }

  // Where the page is scrolled, and where an element stands in the browser's window.
  placeInView(id) {
    return this.page.evaluate((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return { scrollY: window.scrollY, top: box.top, bottom: box.bottom, viewport: window.innerHeight };
    }, id);
  }

  // What the page shows, read from its elements: the quiz's text as the result box keeps it
  // (its text content, CR LF included), picks and cursors as screen readers get them.
  state() {
    return this.page.evaluate((ids) => {
      const list = (id) => {
        const element = document.getElementById(id);
        const entries = [...element.querySelectorAll('[role=option]')];
        const picked = entries.filter((entry) => entry.getAttribute('aria-selected') === 'true');
        const cursorId = element.getAttribute('aria-activedescendant');
        return {
          entries: entries.map((entry) => entry.textContent),
          picked: picked.map((entry) => entry.textContent),
          cursor: cursorId ? document.getElementById(cursorId)?.textContent ?? '?' : '',
        };
      };
      const caption = (id) => document.getElementById(id).textContent;
      const score = (id) => Number(caption(id).split(':')[1] || 0);
      const result = document.getElementById(ids.result_box);
      const focused = Object.keys(ids).find((place) => document.getElementById(ids[place]) === document.activeElement);
      return {
        focus: focused ?? (document.activeElement === document.body ? 'none' : document.activeElement.outerHTML),
        names: list(ids.name_list),
        settlements: list(ids.settlement_list),
        correct: score(ids.correct_label),
        wrong: score(ids.wrong_label),
        captions: [caption(ids.correct_label), caption(ids.wrong_label)],
        resultText: result.textContent,
        resultShown: result.value,
        caret: [result.selectionStart, result.selectionEnd],
        failureOpen: document.getElementById(ids.failure).open,
      };
    }, ids);
  }

  async withCtrl(ctrl, act) {
    if (ctrl) await this.page.keyboard.down('Control');
    try {
      await act();
    } finally {
      if (ctrl) await this.page.keyboard.up('Control');
    }
  }

  // One character typed: Chromium's key table has no Cyrillic, so its keys go through the
  // DevTools protocol; Firefox takes any character through WebDriver BiDi.
  async typeCharacter(character, ctrl) {
    if (this.browserName === 'firefox') {
      await this.withCtrl(ctrl, () => this.page.keyboard.press(character));
      return;
    }
    this.cdp ??= await this.page.createCDPSession();
    const event = { key: character, modifiers: ctrl ? 2 : 0 };
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event, ...(ctrl ? {} : { text: character }) });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
  }

  // The middle of the list's entry, brought into view as a pupil would scroll to it.
  async entryPoint(place, text) {
    const entry = await this.page.evaluateHandle(
      (listId, wanted) => {
        const found = [...document.getElementById(listId).children].find((e) => e.textContent === wanted);
        found?.scrollIntoView({ block: 'nearest' });
        return found;
      },
      ids[place],
      text,
    );
    const box = await entry.asElement()?.boundingBox();
    if (!box) throw new Error(`no entry «${text}» in ${place}`);
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  async elementPoint(place) {
    const box = await (await this.page.$(`#${ids[place]}`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  // Whether the focus has gone on from the quiz to the browser's own controls.
  focusHasLeft() {
    return this.page.evaluate((formId) => !document.activeElement?.closest(`#${formId}`), ids.form);
  }

  // Headless Firefox has no controls of its own to take the focus and give it back: once a Tab
  // has left the page, the window sends the page no focus events until another tab has come
  // and gone, and this one is brought back to the front.
  async windowFocusBack() {
    if (this.browserName !== 'firefox') return;
    await (await this.page.browser().newPage()).close();
    await this.page.bringToFront();
  }

  async pressBackTab() {
    await this.page.keyboard.down('Shift');
    await this.page.keyboard.press('Tab');
    await this.page.keyboard.up('Shift');
  }

  // One step of the shared table (tests/form/pupil_actions.h).
  async play(step) {
    const keyboard = this.page.keyboard;
    const mouse = this.page.mouse;
    switch (step.act) {
      // A page hands the keyboard on to the browser's own controls after its last control and
      // before its first; where the focus has left the quiz, one more press brings it back, as
      // it would come round in a desktop window.
      case 'tab':
      case 'back_tab': {
        const press = step.act === 'tab' ? () => keyboard.press('Tab') : () => this.pressBackTab();
        await press();
        if (await this.focusHasLeft()) {
          await press();
          await this.windowFocusBack();
        }
        return;
      }
      case 'key':
        return this.withCtrl(step.ctrl, () => keyboard.press(keyNames[step.key]));
      case 'type':
        for (const character of step.text) await this.typeCharacter(character, step.ctrl);
        return;
      case 'pause':
        return new Promise((resolve) => setTimeout(resolve, pauseMs));
      case 'click': {
        const at =
          step.place === 'clear_button' ? await this.elementPoint(step.place) : await this.entryPoint(step.place, step.text);
        return this.withCtrl(step.ctrl, () => mouse.click(at.x, at.y));
      }
      case 'drag': {
        const from = await this.entryPoint(step.place, step.text);
        const to = await this.entryPoint(step.place, step.to);
        await mouse.move(from.x, from.y);
        await mouse.down();
        await mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2, { steps: 3 });
        await mouse.move(to.x, to.y, { steps: 3 });
        // Nothing is picked or judged while the button is down.
        const during = await this.state();
        await mouse.up();
        if (during[step.place === 'name_list' ? 'names' : 'settlements'].picked.length > 0) {
          throw new Error('a drag picked before it was let go');
        }
        return;
      }
      default:
        throw new Error(`no such act: ${step.act}`);
    }
  }
}
