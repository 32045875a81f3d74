// Furniture, lamps, plants and things of the home, each in a room. Card 28 belongs to both worlds.
import * as furniture from './things/furniture.js';
import { C, TINT, box, faint, family, light, times } from './things/kit.js';
import * as ornaments from './things/ornaments.js';

const own = { ...furniture, ...ornaments };
const { rose, peach, butter, leaf, mint, ice, iris, lilac } = TINT;
// Deeper walls, for what is white or burns.
const DUSK = '#5d63a8';
const DENIM = '#8fb8ea';
const SAGE = '#8fcdb0';

const wallpaper = faint(0.18, times(7, (i) => box(-8 + 18 * i, -8, 8, 116, 0, C.white)));
const onWall = (subject, wall) => [subject, wall, [wallpaper]];
const onFloor = (subject, wall) =>
  [subject, wall, [wallpaper, box(-12, 84, 124, 4, 0, C.white), box(-12, 88, 124, 20, 0, light(C.wood))]];

export default family(
  (n) => `decoracao/decoracao${n}`,
  [
    onFloor(own.sofa, mint), onFloor(own.bed, butter), onFloor(own.wardrobe, ice), onFloor(own.diningTable, leaf),
    onFloor('chair', iris), onFloor(own.bookcase, rose), onFloor(own.stool, butter), onFloor(own.cot, DENIM),
    onFloor(own.piano, peach), onFloor(own.fridge, rose), onFloor('bathtub', SAGE), onFloor('television', butter),
    onFloor(own.tableLamp, lilac), onWall(own.chandelier, DUSK), onFloor(own.deskLamp, DENIM),
    onFloor(own.lantern, peach), onFloor(own.tulips, ice), onFloor(own.cactus, butter), onWall(own.hangingPlant, rose),
    onFloor(own.fishbowl, peach), onWall(own.wallClock, mint), onWall('framed-picture', lilac),
    onWall(own.curtains, leaf), onWall(own.cushion, ice), onFloor(own.fan, peach), onFloor('amphora', mint),
    onFloor('door', SAGE), onFloor(own.fireplace, leaf),

    onFloor(own.armchair, peach), onFloor(own.chestOfDrawers, DENIM), onFloor(own.desk, mint),
    onFloor(own.rockingChair, butter), onFloor(own.officeChair, ice), onFloor(own.bunkBed, iris),
    onFloor(own.dressingTable, rose), onFloor(own.coatStand, leaf), onFloor(own.foldingScreen, ice),
    onFloor(own.grandfatherClock, rose), onFloor(own.cooker, SAGE), onFloor(own.washingMachine, '#c3a6ee'),
    onFloor(own.floorLamp, mint), onWall(own.pendantLamp, '#f9c39b'), onFloor(own.lavaLamp, butter),
    onFloor(own.candelabra, '#a8485e'), onWall('red-paper-lantern', mint), onFloor('potted-plant', butter),
    onFloor(own.bonsai, rose), onFloor(own.birdcage, ice), onWall(own.cuckooClock, ice), onWall('mirror', rose),
    onWall(own.rug, '#e6c08a'), onFloor(own.gramophone, iris), onFloor(own.globe, peach), onFloor('radio', mint),
    onFloor('basket', lilac), onWall('shower', DUSK), onFloor(own.nestingDoll, ice),
  ],
);
