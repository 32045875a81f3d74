// A World Cup team's card: its flag over its three-letter code, in the colours of the tournament's host.
import { CENTRE, card } from '../../lib/card.js';
import { flag } from '../../lib/flags.js';

const CODES = {
  ar: 'ARG', au: 'AUS', ba: 'BIH', be: 'BEL', br: 'BRA', ca: 'CAN', ch: 'SUI', ci: 'CIV', cl: 'CHI', cm: 'CMR',
  co: 'COL', cr: 'CRC', de: 'GER', dk: 'DEN', dz: 'ALG', ec: 'ECU', eg: 'EGY', es: 'ESP', fr: 'FRA', gh: 'GHA',
  gr: 'GRE', hn: 'HON', hr: 'CRO', ir: 'IRN', is: 'ISL', it: 'ITA', jp: 'JPN', kr: 'KOR', ma: 'MAR', mx: 'MEX',
  ng: 'NGA', nl: 'NED', pa: 'PAN', pe: 'PER', pl: 'POL', pt: 'POR', qa: 'QAT', rs: 'SRB', ru: 'RUS', sa: 'KSA',
  se: 'SWE', sn: 'SEN', tn: 'TUN', us: 'USA', uy: 'URU', 'gb-eng': 'ENG', 'gb-wls': 'WAL',
};

const FLAG = { x: 11, y: 6.5, width: 58 };
const OUTLINE = `x="${FLAG.x}" y="${FLAG.y}" width="${FLAG.width}" height="${FLAG.width * 0.75}"`;

function teamCard(team, { field, band, ink }) {
  if (!CODES[team]) throw new Error(`unknown team "${team}"`);
  return card(
    `<rect ${OUTLINE} transform="translate(.8 1.2)" opacity=".18"/>
    ${flag(team, FLAG)}
    <rect ${OUTLINE} fill="none" stroke="#000" stroke-opacity=".3" stroke-width=".5"/>
    <path d="M0 53.5h80V75H0z" fill="${band}"/>
    <text x="${CENTRE.x + 0.5}" y="69.6" font-size="18.5" font-weight="700" letter-spacing="1" text-anchor="middle"
      fill="${ink}">${CODES[team]}</text>`,
    field,
  );
}

/** The cards of one tournament. `groups` lists its teams by flag code, four to a group. */
export const teamCards = (groups, colours) =>
  groups.flatMap((group) => group.split(' ')).map((team) => teamCard(team, colours));
