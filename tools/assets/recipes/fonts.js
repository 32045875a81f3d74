// The system fonts ship with the game, so that its layout is the same on every machine.
import { readFileSync } from 'node:fs';
import { FONTS } from '../lib/fonts.js';

export default [
  ['BERNHC.TTF', FONTS.display],
  ['fonts/system.ttf', FONTS.regular],
  ['fonts/system-bold.ttf', FONTS.bold],
].map(([path, font]) => ({ path, bytes: () => readFileSync(font.file) }));
