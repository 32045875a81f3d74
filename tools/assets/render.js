// Renders one recipe into a directory and prints the paths it wrote, as JSON.
//   node render.js RECIPE DIRECTORY
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { encode } from './lib/raster.js';
import { loadRecipe } from './lib/recipes.js';

const [name, directory] = process.argv.slice(2);
const assets = await loadRecipe(name);
for (const asset of assets) {
  const file = join(directory, asset.path);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, asset.svg ? encode(asset) : await asset.bytes());
}
console.log(JSON.stringify(assets.map((asset) => asset.path)));
