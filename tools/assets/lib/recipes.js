// Finding and loading the recipes.
//
// A recipe is a module under recipes/ whose default export lists its assets. Each has a `path` and either
//   svg      a picture (with `background`, the colour under a JPEG's transparent parts), or
//   bytes    a function, possibly async, that gives the file's content.
// A module without a default export only holds parts for the recipes beside it.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const TOOL = resolve(dirname(fileURLToPath(import.meta.url)), '..');

const fileOf = (name) => join(TOOL, 'recipes', `${name}.js`);

function namesUnder(folder) {
  return readdirSync(join(TOOL, 'recipes', folder), { withFileTypes: true }).flatMap((entry) => {
    const name = join(folder, entry.name);
    if (entry.isDirectory()) return namesUnder(name);
    return name.endsWith('.js') ? [name.slice(0, -3)] : [];
  });
}

/** The recipes ("cards/animais") whose name holds one of `filters`; all of them when there is none. */
export const findRecipes = (filters = []) =>
  namesUnder('')
    .filter((name) => /^export default /m.test(readFileSync(fileOf(name), 'utf8')))
    .filter((name) => filters.length === 0 || filters.some((filter) => name.includes(filter)))
    .sort();

export const loadRecipe = async (name) => (await import(pathToFileURL(fileOf(name)))).default;

/** Changes whenever the recipe, anything it imports, the renderer or a package does. */
export function fingerprint(name) {
  const hash = createHash('sha256');
  const files = new Set([fileOf(name), join(TOOL, 'render.js'), join(TOOL, 'package-lock.json')]);
  for (const file of files) {
    const source = readFileSync(file, 'utf8');
    hash.update(source);
    for (const [, local] of source.matchAll(/from '(\.[^']+)'/g)) files.add(resolve(dirname(file), local));
  }
  return hash.digest('hex');
}
