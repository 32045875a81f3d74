// Icons from the installed Iconify sets, named "set:icon" ("noto:dog", "mdi:bicycle").
import { createRequire } from 'node:module';
import { fit } from './svg.js';

const require = createRequire(import.meta.url);

/** The icon in a square of side `size` centred on (x, y). `color` paints one-colour icons. */
export function icon(name, { x, y, size, color = '#000' }) {
  const [prefix, id] = name.split(':');
  const set = require(`@iconify-json/${prefix}/icons.json`);
  const entry = set.icons[id];
  if (!entry) throw new Error(`unknown icon "${name}"`);

  const { left = 0, top = 0, width = 16, height = 16, body } = { ...set, ...entry };
  const box = { x: x - size / 2, y: y - size / 2, width: size, height: size };
  return fit(`${left} ${top} ${width} ${height}`, body.replaceAll('currentColor', color), box);
}
