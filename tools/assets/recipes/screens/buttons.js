// Buttons, star rows and the badge. A file ending in A is a button at rest, in B the same one pressed.
import { dot, faint, line, oval, shape, times } from '../../lib/paint.js';
import { picture } from '../../lib/svg.js';
import { CORAL, INK, SKY, SUN, VIOLET, WHITE } from './style.js';
import { at, blend, box, glyph, key, soft, starPath } from './style.js';

const button = (name, width, height, body) => ({ path: `img/buttons/${name}.png`, svg: picture(width, height, body) });

const keyButton = (name, look) => button(name, look.width, look.height, key(look));

const pressable = (name, look) => [keyButton(`${name}A`, look), keyButton(`${name}B`, { ...look, pressed: true })];

function arrows(left, right, look) {
  const chevron = (turn) => at(0, 0, line('M-3.5-10L6.5 0L-3.5 10', WHITE, 6), { turn, scale: look.height / 52 });
  return [...pressable(left, { ...look, mark: chevron(180) }), ...pressable(right, { ...look, mark: chevron(0) })];
}

const STAR = starPath(5, 10, 5);

const GOLD_STAR =
  at(0, 1.3, soft(STAR, SUN.dark, 3)) + soft(STAR, SUN.main, 3) + line('M-7-2.4L-2.6-3.2L-0.2-7.6', SUN.light, 1.7);

const EMPTY_STAR = faint(0.18, soft(STAR, WHITE, 3));

const stars = (lit, pitch) =>
  times(5, (i) => at((i - 2) * pitch, 0.5, i < lit ? GOLD_STAR : EMPTY_STAR, { scale: pitch / 27 }));

const starRow = (lit) =>
  button(`btEstrelas${lit}`, 270, 54, faint(0.1, box(0, 0, 270, 54, 16, WHITE)) + at(135, 27, stars(lit, 48)));

const PENNANT = 'M4-4H48V30L26 38L4 30z';

const RANKING =
  blend('cloth', VIOLET.main, VIOLET.light) +
  at(0, 3, soft(PENNANT, VIOLET.dark, 5)) +
  soft(PENNANT, 'url(#cloth)', 5) +
  at(26, 19.5, glyph('trophy', 29, VIOLET.dark)) +
  at(26, 18, glyph('trophy', 29, SUN.main)) +
  at(26, 14, shape(starPath(5, 4.5, 2), WHITE));

const INFO = dot(0, -7, 2.7, WHITE) + line('M0 0V7.5', WHITE, 4.6);

// One picture serves all languages, so it has no word: a glint on the stopwatch of the game that the arrow leads to.
const BUBBLE = `${oval(21, 19, 14)}M10 13L2.5 19L10 25z`;

const BADGE =
  at(0, 2, soft(BUBBLE, SUN.dark, 2)) +
  soft(BUBBLE, SUN.main, 2) +
  at(21, 18.5, glyph('timer', 22, INK)) +
  at(31, 7.5, soft(starPath(4, 5, 1.8), WHITE, 2.4) + soft(starPath(4, 5, 1.8), CORAL.main, 0.8));

const CORNER = { width: 38, height: 38, radius: 12 };

export default [
  ...arrows('btEsquerda', 'btDireita', { width: 52, height: 52, radius: 17, tone: CORAL }),
  ...arrows('btEsquerdaTipo', 'btDireitaTipo', { width: 32, height: 36, radius: 11, tone: VIOLET }),
  ...arrows('btLegendaEsquerda', 'btLegendaDireita', { width: 36, height: 32, radius: 10, tone: CORAL }),
  ...pressable('btConfig', { ...CORNER, tone: SKY, mark: glyph('cog', 25) }),
  ...pressable('btSobre', { ...CORNER, tone: SKY, mark: INFO }),
  ...pressable('btFecharConf', { ...CORNER, tone: CORAL, mark: line('M-6-6L6 6M6-6L-6 6', WHITE, 4.5) }),
  ...pressable('btPlay', { width: 30, height: 30, radius: 10, tone: CORAL, mark: soft('M-3-5L5 0L-3 5z', WHITE, 3) }),
  keyButton('btSair', {
    width: 40,
    height: 40,
    radius: 12,
    tone: CORAL,
    mark: line('M0-9.5V-1M-6-5.5A8.5 8.5 0 1 0 6-5.5', WHITE, 3.4),
  }),
  keyButton('btAvaliar', { width: 170, height: 46, radius: 14, tone: VIOLET, mark: stars(5, 30) }),
  button('btRank', 52, 44, RANKING),
  ...[1, 2, 3, 4, 5].map(starRow),
  { path: 'img/others/novo.png', svg: picture(38, 38, BADGE) },
];
