// Misformatted on purpose: the formatting check must reject this file.
int   main( ) {return 0;}
