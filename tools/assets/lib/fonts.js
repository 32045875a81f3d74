// The three fonts of the game. Pictures that hold words are lettered in them too.
import { createRequire } from 'node:module';

const { resolve } = createRequire(import.meta.url);

export const FONTS = {
  regular: { family: 'Roboto', file: resolve('@expo-google-fonts/roboto/400Regular/Roboto_400Regular.ttf') },
  bold: { family: 'Roboto', file: resolve('@expo-google-fonts/roboto/700Bold/Roboto_700Bold.ttf') },
  display: {
    family: 'Yanone Kaffeesatz',
    file: resolve('@expo-google-fonts/yanone-kaffeesatz/YanoneKaffeesatz_700Bold.ttf'),
  },
};
