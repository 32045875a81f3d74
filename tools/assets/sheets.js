// Contact sheets: each recipe's pictures with their names, then its cards at the size they have on the
// largest tables. Also names the cards that are hardest to tell apart at that size.
//   node sheets.js DIRECTORY [RECIPE...]
import { mkdirSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { rasterise } from './lib/raster.js';
import { findRecipes, loadRecipe } from './lib/recipes.js';
import { picture } from './lib/svg.js';

const COLUMNS = 9;
const CELL = { width: 172, height: 178 };
const SMALL = 32;
const SMALL_COLUMNS = 40;

const image = (png, x, y, width, height, stretch = false) =>
  `<image x="${x}" y="${y}" width="${width}" height="${height}" ` +
  `${stretch ? 'preserveAspectRatio="none" ' : ''}href="data:image/png;base64,${png.toString('base64')}"/>`;

/** How many pixels of two thumbnails plainly differ. */
function distance(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if ([0, 1, 2].some((channel) => Math.abs(a[i + channel] - b[i + channel]) > 48)) count++;
  }
  return count;
}

function closestPairs(pictures) {
  const thumbnail = ({ png }) =>
    rasterise(picture(SMALL, SMALL, image(png, 0, 0, SMALL, SMALL, true)), { zoom: 1 }).pixels;
  const thumbnails = pictures.map(thumbnail);
  return pictures
    .flatMap((a, i) =>
      pictures.slice(0, i).map((b, j) => [distance(thumbnails[i], thumbnails[j]), `${b.name}/${a.name}`]),
    )
    .sort(([a], [b]) => a - b)
    .slice(0, 5);
}

function sheet(pictures) {
  const top = Math.ceil(pictures.length / COLUMNS) * CELL.height + 6;
  const cells = pictures.map(({ png, name }, i) => {
    const x = (i % COLUMNS) * CELL.width + 6;
    const y = Math.floor(i / COLUMNS) * CELL.height + 6;
    const smallX = (i % SMALL_COLUMNS) * (SMALL + 6) + 6;
    const smallY = top + Math.floor(i / SMALL_COLUMNS) * (SMALL + 6);
    return (
      image(png, x, y, 160, 150) +
      `<text x="${x + 80}" y="${y + 165}" font-size="13" fill="#fff" text-anchor="middle">${name}</text>` +
      image(png, smallX, smallY, SMALL, SMALL)
    );
  });
  const height = top + Math.ceil(pictures.length / SMALL_COLUMNS) * (SMALL + 6);
  return rasterise(picture(COLUMNS * CELL.width, height, cells.join('')), { zoom: 1, background: '#3a4160' });
}

const [directory, ...filters] = process.argv.slice(2);
mkdirSync(directory, { recursive: true });
for (const recipe of findRecipes(filters)) {
  const pictures = (await loadRecipe(recipe))
    .filter((asset) => asset.svg)
    .map(({ path, svg }) => ({ name: basename(path).split('.')[0], png: rasterise(svg).asPng() }));
  if (pictures.length === 0) continue;

  const file = join(directory, `${recipe.replaceAll('/', '-')}.png`);
  writeFileSync(file, sheet(pictures).asPng());
  console.log(file);
  if (recipe.startsWith('cards/')) {
    console.log(`  closest: ${closestPairs(pictures).map(([score, names]) => `${names} ${score}`).join(', ')}`);
  }
}
