// What the space drawings share. Each drawing is centred on the origin and reaches about 33 from it.
import { icon } from '../../lib/icons.js';
import { at, ellipse } from '../../lib/centred.js';
import { dot, faint, shape } from '../../lib/paint.js';
import { isolate } from '../../lib/svg.js';

export const emoji = (name, size = 62) => icon(name, { x: 0, y: 0, size });

/** A ball lit from the upper left, with `markings` on its surface. */
export const globe = (r, color, markings = '') =>
  isolate(`<clipPath id="ball"><circle r="${r}"/></clipPath>
    <g clip-path="url(#ball)">${dot(0, 0, r, color)}${markings}
      <circle cx="${-0.2 * r}" cy="${-0.18 * r}" r="${1.5 * r}" fill="none" stroke="#140c3c" stroke-width="${r}"
        opacity=".24"/>
      <path d="M${-0.8 * r} ${-0.25 * r}Q${-0.68 * r} ${-0.66 * r} ${-0.28 * r} ${-0.79 * r}" fill="none" stroke="#fff"
        stroke-width="${0.08 * r}" stroke-linecap="round" opacity=".5"/>
    </g>`);

/** Craters, each given as [x, y, radius]. */
export const craters = (list, shadow, floor) =>
  list.map(([x, y, r]) => dot(x, y, r, shadow) + dot(x + 0.16 * r, y + 0.16 * r, 0.76 * r, floor)).join('');

/** Wavy belts of cloud, each given as [y, height, colour]. */
export const belts = (list) =>
  list
    .map(([y, height, fill]) => shape(`M-34 ${y}q11 3 23 1t23 1t22-2v${height}q-11 3-23 1t-23 1t-22-2z`, fill))
    .join('');

export const sparkle = (x, y, r, fill = '#fff') =>
  at(x, y, shape('M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z', fill), r / 10);

/** A halo in three steps. */
export const glow = (r, color) => [1, 0.86, 0.72].map((step) => faint(0.22, dot(0, 0, r * step, color))).join('');

export const MOON_GROUND =
  shape('M-40 23Q0 13 40 23V40H-40Z', '#b4b8c9') + ellipse(-26, 28, 7, 2.2, '#8e93a9') +
  ellipse(6, 32, 5, 1.6, '#8e93a9') + ellipse(28, 27, 5, 1.8, '#8e93a9');
export const MARS_GROUND =
  shape('M-40 14L-28 5L-17 15L14 16L29 4L40 12V40H-40Z', '#b8492b') + shape('M-40 23Q0 16 40 23V40H-40Z', '#e2733f') +
  ellipse(-29, 30, 4, 1.6, '#b8492b') + ellipse(27, 31, 5, 1.6, '#b8492b');
