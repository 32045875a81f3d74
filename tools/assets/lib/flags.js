// National flags from the flag-icons package, named by their code ("br", "gb-eng").
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fit } from './svg.js';

const { resolve } = createRequire(import.meta.url);

/** The flag in a box of the given width; every flag is three quarters as high as it is wide. */
export function flag(code, { x, y, width }) {
  const file = readFileSync(resolve(`flag-icons/flags/4x3/${code}.svg`), 'utf8');
  const body = file
    .replace(/^<svg[^>]*>|<\/svg>\s*$/g, '')
    // The renderer skips a path without paint, and with it the markers that are the stars of the United States.
    .replaceAll('fill="none" marker-mid', 'fill-opacity="0" marker-mid');
  return fit('0 0 640 480', body, { x, y, width, height: width * 0.75 });
}
