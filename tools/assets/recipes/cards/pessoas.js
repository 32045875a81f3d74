// People of all kinds, each known by a trade, an age, a dress or a deed.
import { card, subject } from '../../lib/card.js';

// A portrait's shoulders rest on the card's lower edge; a head or a whole figure stands free.
const BUST = { y: 41, size: 68 };
const FREE = { size: 64 };
// A slim figure would be a sliver, so it is shown from the knees up.
const NEAR = { x: 38, y: 54, size: 104 };

const TRADES = [
  ['man-cook-medium-skin-tone', '#f3a08c'],
  ['woman-firefighter-medium-light-skin-tone', '#cfe8f7'],
  ['woman-astronaut-dark-skin-tone', '#aab4e8'],
  ['man-farmer-medium-dark-skin-tone', '#c9eab4'],
  ['woman-health-worker-medium-dark-skin-tone', '#b4e6df'],
  ['man-police-officer-light-skin-tone', '#fdeab0'],
  ['woman-artist-light-skin-tone', '#f8d3e6'],
  ['man-construction-worker-dark-skin-tone', '#c6dcf2'],
  ['woman-pilot-medium-skin-tone', '#aedcf8'],
  ['man-scientist-medium-light-skin-tone', '#d5c6f2'],
  ['woman-teacher-medium-skin-tone', '#fbe2be'],
  ['man-singer-light-skin-tone', '#f5c1d8'],
  ['woman-judge-dark-skin-tone', '#f0e0c4'],
  ['man-detective-medium-light-skin-tone', '#d0e6cd'],
  ['woman-mechanic-light-skin-tone', '#ffd3a8'],
  ['man-student-medium-dark-skin-tone', '#fff0b3'],
];

const NEIGHBOURS = [
  ['baby-medium-light-skin-tone', '#9fd8f5', FREE],
  ['girl-dark-skin-tone', '#ffe9a8', FREE],
  ['boy-medium-skin-tone', '#c8edbf', FREE],
  ['old-woman-light-skin-tone', '#d9c2ee', FREE],
  ['old-man-medium-dark-skin-tone', '#bfe5e2', FREE],
  ['person-medium-skin-tone-beard', '#fbd5b5', FREE],
  ['woman-light-skin-tone-red-hair', '#bfe6cd'],
  ['man-dark-skin-tone-curly-hair', '#c9d6f7'],
  ['woman-with-headscarf-medium-skin-tone', '#fdeec0'],
  ['man-wearing-turban-medium-dark-skin-tone', '#f9c58f'],
  ['person-with-skullcap-light-skin-tone', '#cdeae4'],
  ['woman-with-veil-medium-dark-skin-tone', '#f6bcd0'],
  ['man-in-tuxedo-medium-light-skin-tone', '#d7d2f0'],
  ['woman-technologist-medium-light-skin-tone', '#b9d9f5'],
  ['man-factory-worker-medium-skin-tone', '#f7e3b5'],
  ['woman-raising-hand-dark-skin-tone', '#d8efb8'],
  ['man-shrugging-light-skin-tone', '#fbd0cb'],
  ['woman-getting-haircut-medium-light-skin-tone', '#b5e4e6'],
  ['man-feeding-baby-medium-dark-skin-tone', '#fde6cf'],
  ['pregnant-woman-medium-skin-tone', '#fad7e6'],
  ['woman-in-lotus-position-light-skin-tone', '#cfebd6', FREE],
  ['man-in-manual-wheelchair-dark-skin-tone', '#d3e9fa', { size: 69 }],
  ['woman-dancing-medium-skin-tone', '#fff0bd', FREE],
  ['man-juggling-medium-light-skin-tone', '#e4d8f6'],
];

const STORYBOOK = [
  ['man-mage-light-skin-tone', '#d8c8f4'],
  ['woman-fairy-medium-dark-skin-tone', '#fde0ee', { y: 46, size: 84 }],
  ['ninja-medium-skin-tone', '#f7bfb2'],
  ['princess-dark-skin-tone', '#e9cdf2'],
  ['woman-elf-light-skin-tone', '#a9dcae'],
  ['man-vampire-light-skin-tone', '#bdb9dc'],
  ['woman-superhero-medium-skin-tone', '#c4e6fb', NEAR],
  ['man-guard-medium-light-skin-tone', '#d3e4f3'],
  ['mermaid-medium-light-skin-tone', '#b9e9ee', FREE],
  ['man-genie', '#ffe3ae', FREE],
  ['mrs-claus-medium-dark-skin-tone', '#c5e8d0'],
  ['baby-angel-medium-skin-tone', '#fbe7a6'],
];

export default [...TRADES, ...NEIGHBOURS, ...STORYBOOK].map(([person, field, place = BUST], i) => ({
  path: `img/scenes/pessoas/pessoa${i + 1}.png`,
  svg: card(subject(`noto:${person}`, place), field),
}));
