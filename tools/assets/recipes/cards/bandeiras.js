// National flags, each flying from a pole.
import { card } from '../../lib/card.js';
import { flag } from '../../lib/flags.js';

// Each part of the world has its own sky, which is one more thing to remember a flag by.
const REGIONS = [
  { sky: '#ffdfae', countries: 'br ar us ca mx cl uy co pe cu jm pa ve tt bs gy' },
  { sky: '#b9ddf7', countries: 'pt es fr it de gb be ch se no dk fi is gr nl mk ru ua pl cz' },
  { sky: '#e2d0f3', countries: 'jp cn kr in th ph pk tr il sa lb kz bd lk my au pg' },
  { sky: '#cdeabf', countries: 'za eg ng ke gh ao mz tz sc bw cd' },
];

const CLOTH = { x: 9.5, y: 11, width: 64 };
const OUTLINE = `x="${CLOTH.x}" y="${CLOTH.y}" width="${CLOTH.width}" height="${CLOTH.width * 0.75}"`;

const CLOUDS = `<g fill="#fff" opacity=".6">
  <circle cx="30" cy="74" r="7"/><circle cx="42" cy="73" r="9"/><circle cx="55" cy="75" r="8"/>
  <circle cx="69" cy="73" r="10"/></g>`;

const POLE = `<path d="M8.3 9v66" stroke="#8a6642" stroke-width="2.4"/>
  <circle cx="8.3" cy="8" r="2.5" fill="#f2b632"/><circle cx="7.6" cy="7.3" r=".8" fill="#fff3c4"/>`;

// The thin edge keeps a white or pale blue flag apart from the sky.
const flying = (code) => `${CLOUDS}
  <rect ${OUTLINE} transform="translate(1 1.5)" fill="#1b3b57" opacity=".2"/>
  ${flag(code, CLOTH)}
  <rect ${OUTLINE} fill="none" stroke="#1b3b57" stroke-opacity=".35" stroke-width=".5"/>
  ${POLE}`;

const cardsOf = ({ sky, countries }) => countries.split(' ').map((code) => card(flying(code), sky));

export default REGIONS.flatMap(cardsOf).map((svg, i) => ({ path: `img/scenes/bandeiras/bandeira${i + 1}.png`, svg }));
