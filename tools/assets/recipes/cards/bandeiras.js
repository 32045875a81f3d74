// National flags. Each fills its card, so that it can be told even on the largest table.
import { CARD, CENTRE, card } from '../../lib/card.js';
import { flag } from '../../lib/flags.js';

// Near twins are left out: with Italy here, Mexico is not.
const COUNTRIES = [
  'br ar us ca do cl uy co pe cu jm pa ve tt bs gy',
  'pt es fr it de gb be ch se no dk fi is gr nl mk ru ua pl cz',
  'jp cn kr in th ph pk tr il sa lb kz bd lk my au pg',
  'za eg ng ke gh ao mz tz sc bw cd',
].flatMap((region) => region.split(' '));

const { border, radius } = CARD;
const width = CARD.width - 2 * border;
const CLOTH = { x: border, y: CENTRE.y - width / 2, width, square: true };

// Keeps a flag's white apart from the frame.
const EDGE =
  `<rect x="${border}" y="${border}" width="${width}" height="${CARD.height - 2 * border}" rx="${radius - border}" ` +
  'fill="none" stroke="#1b2540" stroke-opacity=".45" stroke-width="2"/>';

export default COUNTRIES.map((code, i) => ({
  path: `img/scenes/bandeiras/bandeira${i + 1}.png`,
  svg: card(flag(code, CLOTH) + EDGE, '#fff'),
}));
