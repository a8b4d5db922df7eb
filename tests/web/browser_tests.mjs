// Every browser test of the page, in one browser started once for the run:
//   node browser_tests.mjs chromium|firefox CASES_JSON SINGLE_FILE SITE_DIR
// Each suite is a module that takes the run (the browser, the outputs to open, the table of
// pupil actions) and declares its tests; add a suite by importing it and calling it below.
import { after, before, describe } from 'node:test';
import { readFileSync } from 'node:fs';
import { browsers, fileUrl, serveFolder } from './harness.mjs';
import { failures } from './failures.mjs';
import { pupilActions } from './pupil_actions.mjs';
import { startUp } from './start_up.mjs';

const [browserName, casesPath, singleFile, siteFolder] = process.argv.slice(2);
if (!browsers[browserName]) throw new Error(`usage: node browser_tests.mjs chromium|firefox CASES_JSON SINGLE_FILE SITE_DIR`);

const run = {
  browserName,
  browser: null,
  site: null,
  cases: JSON.parse(readFileSync(casesPath, 'utf8')),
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
  failures(run);
});
