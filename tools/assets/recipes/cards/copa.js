// The teams of the World Cups in Brazil and in Russia.
import { padded } from '../../lib/svg.js';
import { teamCards } from './copa-team.js';

const BRAZIL = teamCards(
  [
    'br hr mx cm', 'es nl cl au', 'co gr ci jp', 'uy cr gb-eng it',
    'ch ec fr hn', 'ar ba ir ng', 'de pt gh us', 'be dz ru kr',
  ],
  { field: '#d5edc4', band: '#0c6b38', ink: '#ffe24a' },
);

const RUSSIA = teamCards(
  [
    'ru sa eg uy', 'pt es ma ir', 'fr au pe dk', 'ar is hr ng',
    'br ch cr rs', 'de mx se kr', 'be pa tn gb-eng', 'pl sn co jp',
  ],
  { field: '#d3e0f5', band: '#173f8f', ink: '#fff' },
);

export default [...BRAZIL, ...RUSSIA].map((svg, i) => ({ path: `img/scenes/copa/copa${padded(i + 1)}.png`, svg }));
