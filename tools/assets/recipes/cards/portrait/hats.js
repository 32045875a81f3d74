// What is worn on the head, as pieces of a portrait.
import { icon } from '../../../lib/icons.js';
import { dot, faint, line, shape, times } from '../../../lib/paint.js';
import {
  CHARCOAL, GOLD, GREEN, LEATHER, LIME, NAVY, ORANGE, PINK, PURPLE, RED, SILVER, SKY, STRAW, TEAL, WHITE, YELLOW, arc,
  at, ball, blossom, both, dark, ellipse, light, patterned, plume, polkaDots, ring,
} from './paint.js';

const DOME = 'M-17.5 28C-18 15-10 10 0 10S18 15 17.5 28Q0 22-17.5 28z';
// A cloth around the whole head, with an opening for the face that begins at y = `brow`.
const wrap = (brow) =>
  'M0 11C-14 11-19 22-19 35S-11 58 0 58S19 48 19 35S14 11 0 11z' +
  `M0 ${brow}C8 ${brow} 13 29 13 36S7 51.5 0 51.5S-13 43-13 36S-8 ${brow} 0 ${brow}z`;

const shine = (colour) => line('M-12 19q2-4.5 7-5.5', light(colour, 0.45), 1.5);
const dome = (colour, pattern = '') =>
  patterned(DOME, colour, pattern + faint(0.5, shape('M5 8Q15 16 12 30h9V8z', dark(colour))));
const ribbon = (colour) =>
  both(shape('M0 0C4-7 12-9 13-5S14 7 11 7S3 4 0 0z', colour) + line('M2 0l5-2M2 .5l5 2', dark(colour), 0.8)) +
  ellipse(0, 0, 2.6, 3, dark(colour, 0.12));

export const turban = (colour) => ({
  front:
    shape('M-15.5 36C-23 22-16 7 0 7S23 22 15.5 36Q11 27 0 24Q-11 27-15.5 36z', colour) +
    both(line('M0 23Q10 21 17.5 27M0 21Q7 15 17 18M0 19Q3 11 10 10', dark(colour), 1)) +
    ball(0, 21, 3.4, GOLD) +
    ball(0, 21, 1.9, TEAL),
});

export const hijab = (colour) => ({
  front:
    shape('M-16 47L-21 62Q-8 74 6 73Q17 69 21 61L16 47Q0 62-16 47z', dark(colour, 0.12)) +
    shape(wrap(24), colour) +
    shine(colour) +
    line('M-15 59Q0 68 16 54M-10 66Q5 71 17 61M-12 29Q0 18 12 29', dark(colour, 0.3), 0.9),
  hidesEars: true,
});

export const headwrap = (colour, trim) => ({
  front:
    patterned(
      'M-14 24L-25 14Q-19 3 0 5Q19 3 25 14L14 24z',
      colour,
      times(7, (i) => line(`M0 28L${i * 9 - 27} 2`, trim, 2.2)),
    ) +
    patterned(
      'M-15 34C-21 22-12 15 0 15S21 22 15 34Q10 25 0 24.5T-15 34z',
      trim,
      line('M-18 29Q-4 17 14 18M18 29Q10 21 0 21', colour, 2),
    ),
});

export const kerchief = (colour) => ({
  front:
    patterned(wrap(19), colour, polkaDots(WHITE)) +
    plume(0, 56, 135, 0.7, colour) +
    plume(0, 56, 225, 0.7, colour) +
    ball(0, 56, 2.6, colour),
  hidesEars: true,
});

export const bandana = (colour) => ({
  front:
    patterned('M-16.5 32C-19 10 19 10 16.5 32Q12 21 0 21T-16.5 32z', colour, polkaDots(WHITE)) +
    plume(3, 17, -50, 0.7, colour) +
    plume(3, 17, 45, 0.7, colour) +
    ball(3, 17, 2.6, colour),
});

export const dupatta = (colour) => ({
  behind: shape('M-18 25H18L28 76H-28z', dark(colour, 0.3)),
  front:
    both(
      shape('M-.2 10C16 10 21 24 22 40S27 62 31 76H17C20 60 17 48 16.5 36S10 17-.2 17z', colour) +
        line('M0 17C10 17 16 24 16.5 36S20 60 17 76', GOLD, 1.8),
    ) +
    line('M0 17v8', GOLD, 0.8) +
    ball(0, 25, 1.7, GOLD) +
    dot(0, 30.5, 1.1, RED),
});

export const VEIL = {
  behind:
    faint(0.92, shape('M0 9C22 9 26 44 33 76H-33C-26 44-22 9 0 9z', WHITE)) +
    both(line('M20 34q3 18 6 32', '#dfdcea', 1)),
  front: arc({ y: 28, rx: 15, ry: 13, from: -60, count: 5 }, (x, y) => blossom(x, y, 3.8, WHITE)),
};

export const sunHat = (band) => ({
  behind: ellipse(0, 27, 33, 11, dark(STRAW)),
  front:
    shape('M-33 27C-30 16 30 16 33 27Q0 22-33 27z', STRAW) +
    shape('M-15 21C-15 3 15 3 15 21z', STRAW) +
    shape('M-15.3 21.5l.8-5.5Q0 13 14.5 16l.8 5.5Q0 18.5-15.3 21.5z', band) +
    blossom(12, 18, 4.5, WHITE),
});

export const beret = (colour) => ({
  front: at(
    -2,
    18,
    line('M0-8v-3', dark(colour), 2) +
      ellipse(0, 3, 15.5, 4.5, dark(colour)) +
      ellipse(-1, -1.5, 20, 7.5, colour) +
      line('M-14-3q4-3 10-3.5', light(colour), 1.4),
    { turn: -12 },
  ),
});

export const beanie = (colour, trim) => ({
  front:
    dome(colour, line('M-18 19l4-3 4 3 4-3 4 3 4-3 4 3 4-3 4 3 4-3', trim, 1.6)) +
    line('M-15 27Q0 22 15 27', dark(colour, 0.15), 6.5) +
    arc({ y: 8, rx: 2.8, from: 0, to: 315, count: 8 }, (x, y) => dot(x, y, 1.8, trim)) +
    dot(0, 8, 3, trim),
});

export const cap = (colour) => ({
  front:
    dome(colour, ellipse(0, 22, 9, 10, WHITE)) +
    dot(0, 10, 1.6, dark(colour)) +
    shape('M-17.5 27Q-4 20 12 23Q24 24 28 30Q16 31 8 27.5T-17.5 28.5z', dark(colour, 0.3)),
});

export const COWBOY_HAT = {
  front:
    shape('M-14 23L-11 8Q-8 4 0 8Q8 4 11 8L14 23z', LEATHER) +
    line('M-12 19Q0 22 12 19', dark(LEATHER, 0.55), 3) +
    shape('M-30 14Q-24 23 0 22T30 14C32 25 16 28.5 0 28.5S-32 25-30 14z', light(LEATHER, 0.15)) +
    ball(0, 19.5, 2, SILVER),
};

export const CONICAL_HAT = {
  behind: ellipse(0, 27, 32, 6, dark(STRAW, 0.35)),
  front: patterned(
    'M0 5L32 27Q0 24-32 27z',
    STRAW,
    line('M-12 12h24M-22 17h44M-30 22h60', dark(STRAW, 0.15), 0.7) + faint(0.4, shape('M0 5l14 22h20z', dark(STRAW))),
  ),
};

export const bowler = (colour, band) => ({
  front:
    shape('M-12.5 21C-14 1 14 1 12.5 21z', colour) +
    shape('M-12.6 16.5h25.2V21h-25.2z', band) +
    line('M-19 19.5Q0 25 19 19.5', colour, 3.2) +
    line('M-8 12q1-3 5-3.5', light(colour), 1.3),
});

export const topHat = (colour, band) => ({
  front: at(
    0,
    23,
    shape('M-12 0l-2-17q14-3 28 0L12 0z', colour) +
      shape('M-12.7-6.5h25.4L12 0h-24z', band) +
      line('M-21-1Q0 4 21-1', colour, 3.6) +
      line('M-9.5-14.5l.6 5.5', light(colour), 1.5),
    { turn: -6 },
  ),
});

export const cloche = (colour, feather) => ({
  front:
    plume(13, 24, 25, 1, feather) +
    dome(colour) +
    line('M-16.5 24Q0 19 16.5 24', CHARCOAL, 3.4) +
    shape('M-17.5 25Q0 20 17.5 25L22 34Q0 22-22 34z', dark(colour, 0.12)) +
    ball(13, 23, 2.6, GOLD),
});

export const witchHat = (colour) => ({
  front:
    shape('M-14 24L-6 8Q0 1 10 5l10 7-12-1L14 24z', colour) +
    line('M-11.5 20.5H11.5', ORANGE, 4) +
    shape('M-31 28Q0 16 31 28Q0 29-31 28z', dark(colour)) +
    line('M-2.5 18h5v4.5h-5z', YELLOW, 1.2),
});

export const RAIN_HAT = {
  behind: ellipse(0, 33, 24, 9, dark(YELLOW, 0.3)),
  front:
    dome(YELLOW) +
    shape('M-17 22Q0 17 17 22L25 34Q0 21-25 34z', YELLOW) +
    line('M-17 22.5Q0 17.5 17 22.5', dark(YELLOW), 0.9) +
    shine(YELLOW),
};

export const SAILOR_HAT = {
  front:
    ellipse(0, 15, 21, 7.5, WHITE) +
    shape('M-21 15q21 8 42 0l-5 7h-32z', '#dde2ee') +
    shape('M-16.5 20.5Q0 17.5 16.5 20.5V26Q0 23-16.5 26z', NAVY) +
    ball(0, 7.5, 3, RED) +
    ball(0, 21.7, 1.7, GOLD),
};

export const TOQUE = {
  front:
    both(ball(12, 14, 7, WHITE)) +
    ball(0, 12, 8, WHITE) +
    shape('M-15 15H15l.5 12Q0 23-15.5 27z', WHITE) +
    line('M-15 21.5Q0 18 15 21.5', SILVER, 0.9) +
    both(line('M6 13v4', SILVER, 0.9)),
};

export const MORTARBOARD = {
  front:
    shape('M-16 16H16V27Q0 22-16 27z', CHARCOAL) +
    shape('M0 6L28 13.5L0 20.5L-28 13.5z', light(CHARCOAL, 0.12)) +
    line('M0 13l22 2.5V26', GOLD, 1.1) +
    shape('M22 24l2.5 9h-5z', GOLD) +
    dot(0, 13, 1.5, GOLD),
};

export const hardHat = (colour) => ({
  front:
    dome(colour) + line('M0 10.5V22', light(colour, 0.35), 5) + line('M-19.5 28Q0 22 19.5 28', dark(colour, 0.15), 3.4),
});

export const bikeHelmet = (colour) => ({
  face: both(line('M14 30Q13.5 48 0 52.5', CHARCOAL, 1.2)),
  front:
    shape('M-20 29C-22 3 22 3 20 29Q0 21-20 29z', colour) +
    line('M-19 29Q0 22 19 29', CHARCOAL, 2) +
    line('M0 13v7', dark(colour, 0.65), 2.8) +
    both(line('M6 14l2 6.5M12 17l2.5 5', dark(colour, 0.65), 2.6)),
});

export const VIKING_HELMET = {
  front:
    both(shape('M14 24C27 25 30 14 26 5C24 13 20 16 13 15z', '#fbf0d2')) +
    dome(SILVER) +
    line('M0 11V24', LEATHER, 3.4) +
    line('M-16 27Q0 22 16 27', LEATHER, 4.5) +
    arc({ y: 28, rx: 16, ry: 3.5, from: -60, count: 5 }, (x, y) => dot(x, y, 1, GOLD)),
};

const goggles = (rim) =>
  line('M-17 23Q0 18 17 23', dark(rim, 0.4), 2.4) +
  both(ellipse(6.5, 20, 6, 4.8, rim) + ellipse(6.5, 20, 4.3, 3.2, '#b9ecfb'));

export const swimCap = (colour) => ({
  front: shape('M-15 37C-21 5 21 5 15 37Q13 26 0 26T-15 37z', colour) + goggles(WHITE),
});

export const FLYING_HELMET = {
  front:
    dome(LEATHER) +
    both(shape('M11 25h6.5Q20 40 16 48Q12 48 12.5 40z', LEATHER) + line('M12 28q1 9 1.5 18', '#f6e3bf', 2)) +
    goggles(GOLD),
  hidesEars: true,
};

export const SPACE_HELMET = {
  behind: dot(0, 34, 23, NAVY),
  front:
    ring(0, 34, 23.5, WHITE, 5) +
    ring(0, 34, 21, SILVER, 1.2) +
    both(line('M25.5 30v8', ORANGE, 4)) +
    line('M-13 58H13', SILVER, 4),
};

export const furHood = (colour) => ({
  behind: dot(0, 34, 25.5, colour),
  front: arc(
    { y: 36, rx: 17.5, ry: 19.5, from: 0, to: 345, count: 24 },
    (x, y) => dot(x, y + 0.6, 4.2, '#e3d8cb') + dot(x, y, 3.9, WHITE),
  ),
  hidesEars: true,
});

export const towel = (colour) => ({
  front:
    shape('M-15 36C-23 20-14 12-8 7C0 1 16 4 15 13C21 20 19 28 15 36Q11 26 0 24Q-11 26-15 36z', colour) +
    line('M0 24Q-2 13 10 8M-16 27Q-12 15 0 8M2 21Q10 19 17 25M15 13Q8 13 4 17', dark(colour, 0.2), 1),
});

export const CURLERS = {
  front: arc({ y: 30, rx: 17, ry: 16, from: -80, count: 5 }, (x, y, i, turn) =>
    at(x, y, line('M-2.5 0h5', i % 2 ? SKY : PINK, 7.5) + line('M-2-3v6M2-3v6', WHITE, 0.8), { turn }),
  ),
};

export const FLOWER_CROWN = {
  front:
    arc({ y: 28, rx: 15, ry: 10, from: -80, count: 6 }, (x, y, i, turn) => plume(x, y, turn, 0.5, GREEN)) +
    arc({ y: 28, rx: 16, ry: 11, from: -70, count: 5 }, (x, y, i) =>
      blossom(x, y, 5.4, [PINK, ORANGE, RED, ORANGE, PINK][i]),
    ),
};

export const hibiscus = (colour) => ({ front: plume(14, 24, 130, 0.7, GREEN) + blossom(14, 23, 8.5, colour) });

export const LAUREL = {
  front: both(
    arc(
      { y: 30, rx: 16, ry: 11, from: 25, to: 95, count: 4 },
      (x, y, i, turn) => plume(x, y, turn - 55, 0.48, LIME) + plume(x, y, turn - 115, 0.42, GREEN),
    ),
  ),
};

const fruit = (name, x, y, size) => icon(`noto:${name}`, { x, y, size });
export const FRUIT_HAT = {
  front:
    shape('M-15.5 34C-21 12 21 12 15.5 34Q11 25 0 25T-15.5 34z', RED) +
    fruit('banana', -16, 16, 22) +
    fruit('grapes', 17, 18, 20) +
    fruit('watermelon', 3, 12, 18) +
    fruit('tangerine', -6, 17, 13) +
    fruit('green-apple', 6, 19, 11),
};

export const CARNIVAL_PLUMES = {
  behind: arc({ y: 32, rx: 9, ry: 6, from: -100, count: 11 }, (x, y, i, turn) =>
    plume(x, y, turn, 1.2, [GREEN, YELLOW, SKY][i % 3]),
  ),
  front: line('M-14.5 28Q0 16 14.5 28', GOLD, 3.6) + ball(0, 21, 3.4, PINK),
};

export const TIARA = {
  front:
    shape('M-13 22l-2-9 7 3.5L-6 10l3 3.5L0 6l3 7.5L6 10l2 6.5 7-3.5-2 9Q0 17-13 22z', GOLD) +
    ball(0, 15.5, 2.3, PINK) +
    both(ball(9, 18, 1.2, WHITE)),
};

export const PARTY_HAT = {
  front: at(
    6,
    20,
    patterned('M0-15L10 0Q0 4-10 0z', PURPLE, line('M-9-1L9-7M-6-7L6-11M0 2l10-3', YELLOW, 2)) +
      ball(0, -14, 2.4, PINK),
    { turn: 20 },
  ),
};

export const bow = (colour) => ({ front: at(5, 14, ribbon(colour), { turn: 14, scale: 1.15 }) });

export const catEars = (colour) => ({
  front:
    both(shape('M5 16L17 6Q20 15 15.5 24z', colour) + shape('M9.5 16.5L15.5 11Q17 16 14.5 20.5z', PINK)) +
    line('M-15.5 28C-14 13 14 13 15.5 28', colour, 2),
});

export const headphones = (colour) => ({
  front:
    line('M-18 34C-21 4 21 4 18 34', colour, 3.4) +
    both(
      line('M15 32v9', CHARCOAL, 4) + ellipse(19, 36.5, 4.2, 7.5, colour) + line('M20 33v5', light(colour, 0.5), 1.2),
    ),
});

export const earmuffs = (colour) => ({
  front: line('M-17 32C-19 6 19 6 17 32', colour, 2) + both(ball(17.5, 37, 6.5, colour)),
});

export const HAIRPINS = {
  behind: both(line('M-6 16L20 7', RED, 1.5) + ball(20, 7, 2, GOLD)),
  front: blossom(-13, 21, 5, PINK) + times(3, (i) => dot(-17.5, 27 + i * 3, 1.3, PINK)),
};

export const PIRATE_HAT = {
  front:
    shape('M-29 25Q-18 22-14 12Q0 1 14 12Q18 22 29 25Q0 30-29 25z', CHARCOAL) +
    line('M-29 25Q-18 22-14 12Q0 1 14 12Q18 22 29 25', GOLD, 1.4) +
    both(line('M-5.5 19l11 4.5', WHITE, 1.3)) +
    dot(0, 14.5, 3.6, WHITE) +
    line('M-1 18h2', WHITE, 2) +
    both(dot(1.4, 14.8, 1, CHARCOAL)),
};

export const crown = (lining) => ({
  front:
    ellipse(0, 16, 14, 8, lining) +
    patterned(
      'M-15 25L-19 10l9.5 7L0 7l9.5 10 9.5-7-4 15Q0 22-15 25z',
      GOLD,
      faint(0.3, shape('M0 7V26H20V7z', dark(GOLD))),
    ) +
    line('M-14.5 24.5Q0 21.5 14.5 24.5', dark(GOLD, 0.15), 3) +
    ball(0, 7, 2, GOLD) +
    ball(0, 17, 2.3, lining) +
    both(ball(19, 10, 2, GOLD) + ball(11, 20, 1.4, WHITE)),
});

export const pageCap = (colour, feather) => ({
  front: plume(6, 17, 58, 1.05, feather) + beret(colour).front + ball(9, 16, 2.2, GOLD),
});
