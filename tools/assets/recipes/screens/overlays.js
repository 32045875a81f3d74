// The settings panel with its flags, labels and switches, and the panel that says that time is up.
import { flag } from '../../lib/flags.js';
import { icon } from '../../lib/icons.js';
import { dot, faint, line } from '../../lib/paint.js';
import { picture } from '../../lib/svg.js';
import { CORAL, CREAM, INK, MINT, STONE, SUN, VIOLET, WHITE } from './style.js';
import { at, blend, box, glyph, inEachLanguage, words } from './style.js';

/** A rounded, edged panel with `ornament` on a coloured header. */
function panel({ width, height, fill, edge, tone, header, ornament }) {
  const inside = box(2, 2, width - 4, height - 4, 16, fill);
  return (
    blend('header', tone.light, tone.main) +
    box(0, 0, width, height, 18, edge) +
    `${inside}<clipPath id="inside">${inside}</clipPath><g clip-path="url(#inside)">` +
    `${box(0, 0, width, header, 0, tone.dark)}${box(0, 0, width, header - 3, 0, 'url(#header)')}${ornament}</g>`
  );
}

// The centres of the four rows, where the overlay puts a label and a switch.
const ROWS = [142, 190, 238, 286];

const GEARS =
  faint(0.2, at(30, 14, glyph('cog', 54)) + at(70, 31, glyph('cog', 28)) + at(213, 12, glyph('cog', 36))) +
  at(138, 24, glyph('cog', 36)) +
  at(162, 31, glyph('cog', 20, SUN.main), { turn: 15 });

const SETTINGS =
  panel({ width: 290, height: 330, fill: CREAM, edge: INK, tone: VIOLET, header: 50, ornament: GEARS }) +
  ROWS.map((y) => box(12, y - 21, 266, 42, 13, '#efecfc')).join('');

function flagButton(name, country) {
  const cloth = flag(country, { x: 3, y: -0.75, width: 62 });
  const body =
    box(1, 4, 66, 44, 10, INK) +
    box(1, 0, 66, 45, 10, INK) +
    `<clipPath id="cloth">${box(3, 2, 62, 41, 8, WHITE)}</clipPath><g clip-path="url(#cloth)">${cloth}</g>`;
  return { path: `img/buttons/${name}.png`, svg: picture(68, 48, body) };
}

const label = (name, pictogram, texts) =>
  inEachLanguage(`img/others/${name}`, texts, (text) =>
    picture(
      180,
      36,
      at(14, 18, glyph(pictogram, 24, VIOLET.main)) +
        words(text, { x: 34, y: 26, size: 23, fill: INK, anchor: 'start' }),
    ),
  );

function toggle(name, on, pictogram) {
  const tone = on ? MINT : STONE;
  const knob = dot(0, 1.5, 13, tone.dark) + dot(0, 0, 13, WHITE) + glyph(pictogram, 18, tone.dark);
  const body = box(0, 2, 64, 32, 16, tone.dark) + box(0, 4, 64, 30, 15, tone.main) + at(on ? 47.5 : 16.5, 18, knob);
  return { path: `img/buttons/${name}.png`, svg: picture(64, 36, body) };
}

const RINGING_CLOCK =
  dot(0, 0, 29, CREAM) +
  at(0, 0, icon('noto:alarm-clock', { x: 0, y: -1, size: 46 }), { turn: -10 }) +
  line('M-35-8l-6-2M-35 3l-6 1M-31-19l-5-4M35-8l6-2M35 3l6 1M31-19l5-4', SUN.light, 2.6);

function timeUp(title) {
  const lettering = (y, fill) => words(title, { x: 212, y, size: 36, fill });
  const ornament = at(54, 37, RINGING_CLOCK) + lettering(51, CORAL.dark) + lettering(49, WHITE);
  return picture(
    336,
    290,
    panel({ width: 336, height: 290, fill: INK, edge: CREAM, tone: CORAL, header: 74, ornament }),
  );
}

export default [
  { path: 'img/scenes/fundoConfig1.png', svg: picture(290, 330, SETTINGS) },
  flagButton('btBrasil', 'br'),
  flagButton('btEspanha', 'es'),
  flagButton('btEstadosUnidos', 'us'),
  ...label('somMusica', 'music', ['Música', 'Música', 'Music']),
  ...label('somJogo', 'piano', ['Sons do jogo', 'Sonidos del juego', 'Game sounds']),
  ...label('ativaNoti', 'message-badge', ['Notificações', 'Notificaciones', 'Notifications']),
  ...label('PausarAds', 'bullhorn', ['Pausar anúncios', 'Pausar anuncios', 'Pause ads']),
  toggle('btSomA', true, 'volume-high'),
  toggle('btSomB', false, 'volume-off'),
  toggle('btNotiA', true, 'bell'),
  toggle('btNotiB', false, 'bell-off'),
  // The row reads "Pause ads", so its switch is on while they are paused.
  toggle('btPause_ads', true, 'pause'),
  toggle('btContinue_ads', false, 'play'),
  ...inEachLanguage('img/others/tempoEsgotado', ['Tempo esgotado!', '¡Tiempo agotado!', 'Time is up!'], timeUp),
];
