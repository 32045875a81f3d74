// Sea life: pale creatures on deep water, dark and bright ones on the shallows or on sand.
import { card, subject } from '../../lib/card.js';
import { dots, faint, layers, shape } from '../../lib/paint.js';
import * as fish from './marinha-fish.js';
import * as other from './marinha-others.js';

const noto = (name) => subject(`noto:${name}`, { size: 62 });

const [FOAM, SHALLOWS, LAGOON, SAND, DUSK, OPEN_SEA, DEEP] =
  ['#d5f1f8', '#a9def5', '#a8e8dc', '#fbebbd', '#d3d6fa', '#3f97d3', '#1f4079'];

const WATER = faint(
  0.22,
  shape('M0 0H80V13Q70 8 60 13T40 13T20 13T0 13z', '#fff'),
  dots('9,24 71,62', 2.2, '#fff'),
  dots('12,18 68,67 73,55', 1.3, '#fff'),
);

// 1 to 17, the first world: those that everyone knows.
const FAMILIAR = [
  [noto('dolphin'), FOAM], [fish.clownfish, SHALLOWS], [noto('octopus'), LAGOON], [noto('spouting-whale'), SAND],
  [other.starfish, OPEN_SEA], [noto('crab'), SAND], [other.seaTurtle, SHALLOWS], [noto('shark'), DEEP],
  [fish.seahorse, OPEN_SEA], [noto('jellyfish'), DEEP], [noto('lobster'), FOAM], [noto('orca'), SHALLOWS],
  [noto('blowfish'), OPEN_SEA], [noto('seal'), OPEN_SEA], [noto('shrimp'), LAGOON], [other.scallop, LAGOON],
  [fish.mantaRay, DUSK],
];

// 18 to 43.
const RARER = [
  [noto('squid'), FOAM], [fish.swordfish, FOAM], [other.walrus, SHALLOWS], [noto('tropical-fish'), DEEP],
  [other.hermitCrab, SAND], [fish.hammerhead, LAGOON], [noto('coral'), SHALLOWS], [fish.anglerfish, DEEP],
  [other.narwhal, OPEN_SEA], [noto('oyster'), LAGOON], [fish.moray, DUSK], [other.urchin, SAND],
  [noto('penguin'), SHALLOWS], [other.nautilus, DEEP], [fish.blueTang, LAGOON], [noto('otter'), FOAM],
  [other.anemone, DEEP], [fish.lionfish, SHALLOWS], [other.manatee, FOAM], [noto('spiral-shell'), DEEP],
  [fish.flyingFish, SAND], [other.seaSlug, FOAM], [fish.sunfish, OPEN_SEA], [other.mussel, DUSK],
  [fish.flounder, SAND], [other.sponge, OPEN_SEA],
];

export default [...FAMILIAR, ...RARER].map(([creature, field], i) => ({
  path: `img/scenes/marinha/marinha${i + 1}.png`,
  svg: card(layers(WATER, creature), field),
}));
