// The frame that all cards share.
import { icon } from './icons.js';
import { picture } from './svg.js';

export const CARD = { width: 80, height: 75, radius: 9, border: 2.5, frame: '#fffdf6' };
export const CENTRE = { x: CARD.width / 2, y: CARD.height / 2 };

/** A card that shows `body` on a field of colour `field`. What overflows the field is cut off. */
export function card(body, field) {
  const { width, height, radius, border, frame } = CARD;
  const inner =
    `x="${border}" y="${border}" width="${width - 2 * border}" height="${height - 2 * border}" ` +
    `rx="${radius - border}"`;
  return picture(
    width,
    height,
    `<rect width="${width}" height="${height}" rx="${radius}" fill="${frame}"/>` +
      `<clipPath id="field"><rect ${inner}/></clipPath>` +
      `<rect ${inner} fill="${field}"/><g clip-path="url(#field)">${body}</g>`,
  );
}

/** An icon at the size and place of a card's subject. */
export const subject = (name, options = {}) => icon(name, { ...CENTRE, size: 60, ...options });
