// The system fonts ship with the game, so that its layout is the same on every machine.
import { readFileSync } from 'node:fs';
import { Font } from 'fonteditor-core';
import { FONTS } from '../lib/fonts.js';

const corner = (x, y) => ({ x, y, onCurve: true });
const bend = (x, y) => ({ x, y });

// In the font's own units, 2,048 to the em: the stem of its "l" on a foot like that of its "t".
const TAILED_L = {
  contours: [[
    corner(127, 1536), corner(416, 1536), corner(416, 370), bend(416, 220), corner(550, 220), corner(660, 220),
    corner(660, 0), bend(580, -20), corner(480, -20), bend(127, -20), corner(127, 340),
  ]],
  xMax: 660,
  yMin: -20,
  advanceWidth: 680,
};

/** Roboto's "l" and "I" are the same bar, and the world of letters deals both as cards that are not a pair. */
function withTailedL(file) {
  const font = Font.create(file, { type: 'ttf', kerning: true });
  const [letter] = font.find({ unicode: ['l'.codePointAt(0)] });
  Object.assign(letter, TAILED_L);
  return font.write({ type: 'ttf', kerning: true, toBuffer: true });
}

export default [
  { path: 'BERNHC.TTF', bytes: () => readFileSync(FONTS.display.file) },
  { path: 'fonts/system.ttf', bytes: () => readFileSync(FONTS.regular.file) },
  { path: 'fonts/system-bold.ttf', bytes: () => withTailedL(readFileSync(FONTS.bold.file)) },
];
