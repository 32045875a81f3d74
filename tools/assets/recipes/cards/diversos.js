// Everyday things, in three worlds that each mix food, vehicles, tools, instruments and odds and ends.
import { bicycle } from './things/holiday.js';
import { TINT, family, raised } from './things/kit.js';

// For each world, the subjects that stand on each field.
const WORLDS = [
  {
    rose: [raised('automobile', 16), 'saxophone', 'key', 'umbrella'],
    peach: [raised('running-shoe', 10), 'scissors', 'books'],
    butter: [bicycle, 'guitar', 'hammer', 'magnet'],
    leaf: ['hamburger', 'alarm-clock', 'teddy-bear', 'game-die'],
    mint: ['doughnut', 'fire-engine', 'pencil', 'glasses'],
    ice: ['pizza', 'helicopter', 'drum', 'carrot'],
    iris: ['light-bulb', 'birthday-cake', 'artist-palette'],
    lilac: ['tractor', 'cheese-wedge', 'hot-beverage', 'puzzle-piece'],
  },
  {
    rose: ['broccoli', 'jeans', 'wrench', 'microscope'],
    peach: ['locomotive', 'billed-cap', 'flashlight'],
    butter: [raised('motorcycle', 16), 'musical-keyboard', 'paintbrush', 'yarn'],
    leaf: ['telephone', 'violin', 'cooking', 'top-hat'],
    mint: ['hot-dog', 'axe', 'lollipop', 'ambulance'],
    ice: ['french-fries', raised('taxi', 12), 'broom', 'high-heeled-shoe'],
    iris: ['trumpet', 'croissant', 'toolbox'],
    lilac: ['popcorn', 'roller-skate', 'hourglass-done', 'ear-of-corn'],
  },
  {
    rose: [raised('police-car', 14), 'avocado', 'bucket', 'harp', 'battery'],
    peach: ['kick-scooter', 'camera', 'dress', 'graduation-cap', 'mushroom'],
    butter: [raised('racing-car', 24), 'carpentry-saw', 'chocolate-bar', 'thread', 'microphone'],
    leaf: ['accordion', 'sushi', 'soap', 'skateboard', 'watch'],
    mint: ['spaghetti', 'fire-extinguisher', 'bell', 'joystick', 'cupcake'],
    ice: ['taco', 'screwdriver', 'pretzel', 'lipstick', 'building-construction'],
    iris: [raised('bus', 10), 'bread', 'long-drum', 'toothbrush', 'honey-pot'],
    lilac: ['maracas', 'sandwich', 'vertical-traffic-light', 'small-airplane', 'abacus'],
  },
];

// A file's number is the digit of its world followed by its place in that world.
export default WORLDS.flatMap((world, i) =>
  family(
    (n) => `diversos/diversos${i + 1}${n}`,
    Object.entries(world).flatMap(([tint, subjects]) => subjects.map((subject) => [subject, TINT[tint]])),
  ),
);
