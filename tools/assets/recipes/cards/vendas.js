// Shops, money and delivery; each of the two worlds has some of all three.
import { padded } from '../../lib/svg.js';
import * as own from './things/commerce.js';
import { TINT, family } from './things/kit.js';

const { rose, peach, butter, leaf, mint, ice, iris, lilac } = TINT;

export default family(
  (n) => `vendas/Sales-${padded(n)}`,
  [
    [own.shop, ice], [own.shoppingCart, butter], ['shopping-bags', iris], [own.till, mint], [own.priceTag, peach],
    [own.discount, butter], [own.barcode, lilac], ['credit-card', ice], ['money-bag', leaf], ['dollar-banknote', rose],
    [own.piggyBank, mint], [own.wallet, butter], ['coin', iris], [own.calculator, peach], ['bank', rose],
    ['chart-increasing', mint], ['delivery-truck', ice], [own.parcel, lilac], [own.handTruck, leaf], [own.drone, ice],
    ['handshake', iris], ['megaphone', leaf], [own.hanger, rose], ['balance-scale', peach], [own.guarantee, lilac],

    [own.marketStall, ice], [own.shoppingBasket, butter], [own.onlineShop, mint], ['convenience-store', peach],
    [own.cardReader, rose], ['receipt', '#a8cdf5'], [own.coupon, butter], ['wrapped-gift', iris], ['purse', leaf],
    [own.coinStacks, lilac], [own.goldBars, '#7d8fd6'], ['gem-stone', rose], [own.safe, peach], [own.cashMachine, leaf],
    ['money-with-wings', '#9db4f0'], [own.pieChart, mint], ['briefcase', ice], [own.gavel, butter], ['bullseye', leaf],
    [own.forklift, ice], [own.warehouse, butter], [own.cargoShip, peach], ['motor-scooter', lilac],
    ['open-mailbox-with-raised-flag', rose], ['clipboard', '#9fdfc6'],
  ],
);
