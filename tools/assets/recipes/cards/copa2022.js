// The teams of the World Cup in Qatar. These cards are JPEGs, so their corners take the frame's colour.
import { CARD } from '../../lib/card.js';
import { padded } from '../../lib/svg.js';
import { teamCards } from './copa-team.js';

const QATAR = teamCards(
  [
    'qa ec sn nl', 'gb-eng ir us gb-wls', 'ar sa mx pl', 'fr au dk tn',
    'es cr de jp', 'be ca ma hr', 'br rs ch cm', 'pt gh uy kr',
  ],
  { field: '#f0dfbd', band: '#7a1535', ink: '#fff' },
);

export default QATAR.map((svg, i) => ({
  path: `img/scenes/copa2022/copa${padded(i + 1)}.jpg`,
  svg,
  background: CARD.frame,
}));
