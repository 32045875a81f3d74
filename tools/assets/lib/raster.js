// From SVG to pixels and to picture files.
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';
import { FONTS } from './fonts.js';
import { PIXELS_PER_UNIT } from './units.js';

const JPEG_QUALITY = 88;

/** Draws `svg` with the game's fonts only, so that every machine gets the same pixels. */
export function rasterise(svg, { zoom = PIXELS_PER_UNIT, background } = {}) {
  const fontFiles = svg.includes('<text') ? Object.values(FONTS).map((font) => font.file) : [];
  const font = { fontFiles, loadSystemFonts: false, defaultFontFamily: FONTS.regular.family };
  return new Resvg(svg, { fitTo: { mode: 'zoom', value: zoom }, background, font }).render();
}

/** The bytes of a picture asset, in the format that its path names. */
export function encode({ path, svg, background }) {
  const image = rasterise(svg, { background });
  if (!path.endsWith('.jpg')) return image.asPng();
  return jpeg.encode({ data: image.pixels, width: image.width, height: image.height }, JPEG_QUALITY).data;
}
