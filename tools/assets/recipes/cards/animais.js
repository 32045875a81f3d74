// Land animals and birds, each on a field that sets off its coat.
import { card, subject } from '../../lib/card.js';

const [SKY, GRASS, MINT, SAND, PEACH, ROSE, LILAC, LAKE] =
  ['#bfe4fa', '#cdeba6', '#b5ead7', '#fbe9a9', '#ffd6b0', '#fbcfd9', '#dcd0f7', '#74c3e6'];

// 1 to 16, the first world.
const FACES = [
  ['dog-face', LAKE], ['cat-face', LILAC], ['lion', SAND], ['tiger-face', MINT],
  ['monkey-face', SKY], ['panda', GRASS], ['fox', SAND], ['cow-face', LAKE],
  ['pig-face', MINT], ['frog', ROSE], ['rabbit-face', '#8fd17a'], ['koala', MINT],
  ['bear', PEACH], ['mouse-face', SKY], ['horse-face', GRASS], ['wolf', LILAC],
];

// 17 to 30.
const BIRDS = [
  ['parrot', SAND], ['owl', LILAC], ['flamingo', MINT], ['penguin', LAKE], ['peacock', PEACH],
  ['rooster', SKY], ['duck', SAND], ['eagle', SKY], ['swan', '#4aa3d8'], ['turkey', GRASS],
  ['front-facing-baby-chick', LAKE], ['bird', ROSE], ['goose', '#8fd17a'], ['dove', '#9a8fe0'],
];

// For a beast that lies low in its square and is known by its face.
const CLOSE_UP = { x: 57, y: 22, size: 104 };

// 31 to 56.
const BEASTS = [
  ['elephant', SAND], ['giraffe', SKY], ['zebra', GRASS], ['rhinoceros', PEACH], ['hippopotamus', SKY],
  ['moose', MINT], ['leopard', LILAC], ['camel', LAKE], ['kangaroo', SAND], ['llama', '#f5a9b8'],
  ['sloth', MINT], ['deer', GRASS], ['bison', SAND], ['ewe', '#8fd17a'], ['goat', SKY],
  ['chipmunk', LILAC], ['hedgehog', GRASS], ['raccoon', PEACH, CLOSE_UP], ['skunk', ROSE], ['beaver', LAKE],
  ['bat', LILAC], ['crocodile', SKY], ['turtle', SAND], ['snake', ROSE], ['lizard', PEACH],
  ['orangutan', GRASS],
];

export default [...FACES, ...BIRDS, ...BEASTS].map(([name, field, placing], i) => ({
  path: `img/scenes/animais/Animal${i + 1}.png`,
  svg: card(subject(`noto:${name}`, { size: 63, ...placing }), field),
}));
