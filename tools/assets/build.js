// Brings an assets directory up to date, rendering on all cores the recipes that changed.
//   node build.js DIRECTORY [RECIPE...]
import { execFile } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { TOOL, findRecipes, fingerprint } from './lib/recipes.js';

const [target, ...filters] = process.argv.slice(2);
if (!target) {
  console.error('usage: node build.js DIRECTORY [RECIPE...]');
  process.exit(2);
}
const directory = resolve(target);
mkdirSync(directory, { recursive: true });

// What each recipe last wrote. It lies beside the directory, so that it is never shipped.
const ledgerFile = `${directory}.json`;
const ledger = existsSync(ledgerFile) ? JSON.parse(readFileSync(ledgerFile, 'utf8')) : {};

const isCurrent = (name) =>
  ledger[name]?.fingerprint === fingerprint(name) &&
  ledger[name].paths.every((path) => existsSync(join(directory, path)));

async function render(name) {
  const made = fingerprint(name);
  try {
    const { stdout } = await promisify(execFile)(process.execPath, [join(TOOL, 'render.js'), name, directory]);
    ledger[name] = { fingerprint: made, paths: JSON.parse(stdout) };
    console.log(`${name}: ${ledger[name].paths.length} files`);
  } catch (error) {
    console.error(`${name} failed:\n${error.stderr || error.message}`);
    process.exitCode = 1;
  }
}

const known = findRecipes();
const stale = findRecipes(filters).filter((name) => !isCurrent(name));
for (const name of Object.keys(ledger).filter((name) => stale.includes(name) || !known.includes(name))) {
  for (const path of ledger[name].paths) rmSync(join(directory, path), { force: true });
  delete ledger[name];
}

// From the end of the list: the sounds take longest, and so start first.
await Promise.all(
  cpus().map(async () => {
    while (stale.length > 0) await render(stale.pop());
  }),
);
writeFileSync(ledgerFile, JSON.stringify(ledger));
