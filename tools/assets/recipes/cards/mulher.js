// Portraits of women. Each has one thing that a player can name her by.
import { CENTRE, card } from '../../lib/card.js';
import * as dress from './portrait/dress.js';
import { SKIN, WRINKLES, portrait } from './portrait/face.js';
import * as hair from './portrait/hair.js';
import * as hat from './portrait/hats.js';
import {
  BLUE, CHARCOAL, GOLD, GREEN, LEATHER, LIME, NAVY, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WINE, YELLOW, at,
} from './portrait/paint.js';

const { fair, rosy, golden, tan, brown, deep } = SKIN;
const { BLACK, BLOND, BROWN, CHESTNUT, GINGER, GREY, SNOW } = hair;

const GRIN = { mouth: 'grin' };
const LAUGH = { mouth: 'laugh', eyes: 'laughing' };
const WINK = { mouth: 'grin', eyes: 'wink' };
const CHEER = { mouth: 'laugh' };

const [MINT, LEAF, AQUA, AZURE, LILAC] = ['#bfebd6', '#cdeab0', '#aee5e8', '#b9dcf8', '#dccbf5'];
const [ROSE, CORAL, PEACH, BUTTER] = ['#fbc9dc', '#f9b9ab', '#ffdab0', '#fdeda9'];
// Deeper fields, for those who wear white on their heads.
const [BERRY, DUSK, LAGOON] = ['#ee93b6', '#9f9be0', '#72c6d0'];

// The field, the skin, the pieces and the expression.
const WOMEN = {
  redTurban: [BUTTER, brown, [hat.turban(RED), dress.blouse(TEAL), dress.hoops()], GRIN],
  sunHat: [AZURE, rosy, [hair.wavy(CHESTNUT), hat.sunHat(PINK), dress.dotted(PINK)]],
  afro: [PEACH, deep, [hair.afro(BLACK), dress.blouse(YELLOW), dress.hoops()], GRIN],
  gingerBraids: [LEAF, fair, [hair.braids(GINGER, BLUE), dress.dungarees(BLUE, WHITE), dress.FRECKLES], CHEER],
  grandmother: [ROSE, rosy, [hair.bun(GREY), WRINKLES, dress.glasses(WINE), dress.blouse(PURPLE), dress.beads(WHITE)]],
  tealHijab: [PEACH, tan, [hat.hijab(TEAL), dress.tee(NAVY)]],
  redBeret: [AQUA, fair, [hair.bob(BLACK), hat.beret(RED), dress.stripes(NAVY)]],
  flowerCrown: [MINT, tan, [hair.braids(BLACK, PINK), hat.FLOWER_CROWN, dress.blouse(WINE), dress.beads(TEAL)]],
  headphones: [LILAC, brown, [hair.wavy(BLACK), hat.headphones(LIME), dress.blouse(ORANGE)], LAUGH],
  blondPonytail: [AZURE, rosy, [hair.ponytail(BLOND, PINK), dress.shirt(PINK)], WINK],
  chef: [CORAL, golden, [hair.bob(BROWN), hat.TOQUE, dress.tee(WHITE), dress.neckerchief(RED)], GRIN],
  blueHair: [BUTTER, fair, [hair.long(BLUE), dress.turtleneck(CHARCOAL)]],
  cowgirl: [BUTTER, rosy, [hair.sideBraid(BLOND), hat.COWBOY_HAT, dress.shirt(BLUE), dress.neckerchief(RED)], GRIN],
  headwrap: [AQUA, deep, [hat.headwrap(ORANGE, PURPLE), dress.blouse(PURPLE), dress.beadCollar(GOLD, ORANGE)], GRIN],
  bobbleHat: [AZURE, golden, [hair.long(BROWN), hat.beanie(GREEN, WHITE), dress.tee(WHITE), dress.scarf(RED)], LAUGH],
  bride: [BERRY, brown, [hair.bun(BLACK), hat.VEIL, dress.blouse(WHITE), dress.earrings(WHITE)], GRIN],
  sunglasses: [AQUA, fair, [hair.wavy(BLOND), dress.sunglasses(RED), dress.blazer(CHARCOAL)]],
  graduate: [MINT, deep, [hair.ringlets(BLACK), hat.MORTARBOARD, dress.blazer(WINE)], GRIN],
  kimono: [LEAF, fair, [hair.bun(BLACK), hat.HAIRPINS, dress.kimono(RED, GOLD)]],
  pinkMohawk: [LILAC, rosy, [hair.mohawk(PINK), dress.blazer(CHARCOAL, LIME), dress.hoops(CHARCOAL)], WINK],
  sari: [BUTTER, tan, [hair.long(BLACK), hat.dupatta('#d92a7c'), dress.blouse(ORANGE), dress.beads(GOLD)]],
  swimmer: [AQUA, tan, [hat.swimCap(PURPLE), dress.blouse(NAVY)], CHEER],
  puffs: [ROSE, brown, [hair.puffs(BLACK, YELLOW), dress.dungarees(TEAL, YELLOW)], CHEER],
  doctor: [AQUA, golden, [hair.ponytail(BLACK, TEAL), dress.blazer(WHITE, TEAL), dress.STETHOSCOPE]],
  redCurls: [MINT, fair, [hair.ringlets(GINGER), dress.blouse(GREEN), dress.FRECKLES], GRIN],
  fruitHat: [AZURE, tan, [hat.FRUIT_HAT, dress.blouse(WHITE), dress.beadCollar(RED, GREEN), dress.hoops()], GRIN],
  whiteCurls: [DUSK, deep, [hair.shortCurls(SNOW), WRINKLES, dress.shirt(TEAL), dress.earrings(RED)], GRIN],
  rainHat: [AZURE, rosy, [hair.bob(CHESTNUT), hat.RAIN_HAT, dress.shirt(YELLOW, ORANGE)], LAUGH],
  redBow: [BUTTER, golden, [hair.bob(BLACK), hat.bow(RED), dress.shirt(BLUE)], CHEER],

  carnival: [ROSE, brown, [hair.cropped(BLACK), hat.CARNIVAL_PLUMES, dress.blouse(GOLD), dress.earrings(GREEN)], GRIN],
  astronaut: [DUSK, golden, [hair.pixie(CHESTNUT), hat.SPACE_HELMET, dress.tee(WHITE)], GRIN],
  spottedBandana: [BUTTER, fair, [hair.shortCurls(BROWN), hat.bandana(RED), dress.shirt(BLUE, SKY)], WINK],
  beadedBraids: [MINT, deep, [hair.beadedBraids(BLACK), dress.tee(RED)], GRIN],
  conicalHat: [LEAF, golden, [hair.long(BLACK), hat.CONICAL_HAT, dress.turtleneck(PINK)]],
  tiara: [ROSE, fair, [hair.long(BROWN), hat.TIARA, dress.blouse(SKY), dress.beads(WHITE)]],
  engineer: [LAGOON, brown, [hair.sideBraid(BLACK), hat.hardHat(WHITE), dress.safetyVest(NAVY)], GRIN],
  furHood: [AQUA, tan, [hair.cropped(BLACK), hat.furHood(RED), dress.tee(RED)], LAUGH],
  witch: [PEACH, fair, [hair.wavy(GINGER), hat.witchHat(PURPLE), dress.blouse(CHARCOAL)], WINK],
  hibiscus: [AQUA, tan, [hair.wavy(BLACK), hat.hibiscus(RED), dress.blouse(GREEN), dress.LEI], GRIN],
  kerchief: [BUTTER, rosy, [hair.cropped(SNOW), WRINKLES, hat.kerchief(BLUE), dress.tee(WINE)], LAUGH],
  sailor: [CORAL, deep, [hair.bob(BLACK), hat.SAILOR_HAT, dress.stripes(BLUE), dress.neckerchief(NAVY)], GRIN],
  pinkBuns: [MINT, fair, [hair.twinBuns(PINK), dress.stripes(PURPLE, YELLOW)], CHEER],
  aviator: [AZURE, rosy, [hair.bob(BLACK), hat.FLYING_HELMET, dress.blazer(LEATHER), dress.scarf(WHITE)], GRIN],
  masquerade: [BUTTER, tan, [hair.beehive(BROWN), dress.mask(PURPLE), dress.blouse(PURPLE), dress.beads(GOLD)]],
  cyclist: [PEACH, golden, [hair.sideBraid(BROWN), hat.bikeHelmet(LIME), dress.turtleneck(BLUE)], GRIN],
  curlers: [LEAF, brown, [hair.cropped(GREY), WRINKLES, hat.CURLERS, dress.kimono(PINK, WHITE)], CHEER],
  pirate: [AQUA, tan, [hair.wavy(WINE), hat.PIRATE_HAT, dress.EYEPATCH, dress.stripes(RED), dress.hoops()], GRIN],
  bowler: [PEACH, tan, [hair.braids(BLACK, YELLOW), WRINKLES, hat.bowler(LEATHER, RED), dress.stripes(PINK, TEAL)]],
  diver: [AZURE, deep, [hair.bun(BLACK), dress.SNORKEL, dress.turtleneck(TEAL)]],
  viking: [LAGOON, rosy, [hair.braids(BLOND, LEATHER), hat.VIKING_HELMET, dress.tee(WINE)], CHEER],
  towel: [BERRY, golden, [hat.towel(WHITE), dress.kimono(SKY, WHITE)], { eyes: 'laughing' }],
  cap: [LEAF, brown, [hair.long(BROWN), hat.cap(RED), dress.tee(WHITE)], WINK],
  heartGlasses: [AZURE, rosy, [hair.pigtails(CHESTNUT, YELLOW), dress.HEART_GLASSES, dress.dotted(RED)], CHEER],
  featheredCloche: [ROSE, fair, [hair.bob(GINGER), hat.cloche(GREEN, WHITE), dress.blouse(GREEN), dress.beads(WHITE)]],
  magician: [CORAL, golden, [hair.wavy(BROWN), hat.topHat(CHARCOAL, RED), dress.blazer(NAVY), dress.bowTie(RED)], WINK],
  laurel: [LILAC, deep, [hair.cropped(BLACK), hat.LAUREL, dress.blouse(ORANGE), dress.medal(BLUE)], GRIN],
  catEars: [BUTTER, tan, [hair.bob(PURPLE), hat.catEars(CHARCOAL), dress.tee(PINK)], CHEER],
  beehive: [LAGOON, fair, [hair.beehive(SNOW), WRINKLES, dress.catEyeGlasses(RED), dress.turtleneck(ORANGE)], GRIN],
  earmuffs: [AZURE, brown, [hair.ringlets(CHESTNUT), hat.earmuffs(PINK), dress.tee(NAVY), dress.scarf(YELLOW)], LAUGH],
};

export default Object.values(WOMEN).map(([field, skin, pieces, expression], i) => ({
  path: `img/scenes/mulher/mulher${i + 1}.png`,
  svg: card(at(CENTRE.x, 0, portrait(skin, pieces, expression)), field),
}));
