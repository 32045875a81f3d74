// The smallest pieces that every drawing is made of. All lengths are content units.

/** A whole picture of the given size. */
export const picture = (width, height, body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
  `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>`;

let scopes = 0;

/** Renames the ids in `body`, so that two drawings in one picture do not share gradients or clips. */
export function isolate(body) {
  const scope = `s${scopes++}-`;
  return body.replace(/(\sid="|url\(#|href="#)/g, `$1${scope}`);
}

/** Fits a drawing that has its own `viewBox` into the box, centred and undistorted. */
export const fit = (viewBox, body, { x, y, width, height }) =>
  `<svg x="${x}" y="${y}" width="${width}" height="${height}" viewBox="${viewBox}">${isolate(body)}</svg>`;

/** `number` with leading zeros. */
export const padded = (number, digits = 2) => String(number).padStart(digits, '0');
