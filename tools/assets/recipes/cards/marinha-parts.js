// What the drawn sea creatures have in common.
import { dot, layers } from '../../lib/paint.js';

export const INK = '#26262e';

export const eye = (x, y, radius = 3) =>
  layers(dot(x, y, radius, INK), dot(x - radius * 0.3, y - radius * 0.35, radius * 0.33, '#fff'));

export const ringedEye = (x, y, radius, ring = '#fff') => layers(dot(x, y, radius, ring), eye(x, y, radius * 0.66));
