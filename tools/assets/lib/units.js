// The one density of the build. CMake reads it from here and hands it to the engine.
export const PIXELS_PER_UNIT = 3;
