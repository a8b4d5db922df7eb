// Every browser test of the page, in one browser started once for the run:
//   node browser_tests.mjs chromium|firefox DATA_DIR SINGLE_FILE SITE_DIR
// DATA_DIR holds what export_test_data wrote. Each suite is a module that takes the run (the
// browser, the outputs to open, the table of pupil actions, the answer key's pairs, the design)
// and declares its tests; add a suite by importing it and calling it below.
import { after, before, describe } from 'node:test';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { accessibilityTreeSuite } from './accessibility_tree.mjs';
import { browsers, fileUrl, serveFolder } from './harness.mjs';
import { failures } from './failures.mjs';
import { layouts } from './layouts.mjs';
import { leftToTheBrowser } from './left_to_the_browser.mjs';
import { offline } from './offline.mjs';
import { pupilActions } from './pupil_actions.mjs';
import { randomPlay } from './random_play.mjs';
import { startUp } from './start_up.mjs';
import { storms } from './storms.mjs';
import { touch } from './touch.mjs';
import { wcagScan } from './wcag_scan.mjs';
import { wholeGame } from './whole_game.mjs';

const [browserName, dataFolder, singleFile, siteFolder] = process.argv.slice(2);
if (!browsers[browserName]) throw new Error('usage: node browser_tests.mjs chromium|firefox DATA_DIR SINGLE_FILE SITE_DIR');
const data = (name) => JSON.parse(readFileSync(join(dataFolder, name), 'utf8'));

const run = {
  browserName,
  browser: null,
  site: null,
  siteFolder,
  cases: data('pupil_cases.json'),
  pairs: data('cave_pairs.json'),
  design: data('design.json'),
  outputs: [
    { name: 'single file', url: () => fileUrl(singleFile) },
    { name: 'served page', url: () => run.site.url },
  ],
};

describe(`the page in ${browserName}`, () => {
  before(async () => {
    run.browser = await browsers[browserName]();
    run.site = await serveFolder(siteFolder);
  });
  after(async () => {
    await run.browser?.close();
    await run.site?.close();
  });

  pupilActions(run);
  startUp(run);
  wholeGame(run);
  leftToTheBrowser(run);
  touch(run);
  failures(run);
  wcagScan(run);
  accessibilityTreeSuite(run);
  layouts(run);
  offline(run);
  storms(run);
  randomPlay(run);
});
