-- STAT.mdb of the demo competition: the technique statistics shared by a
-- mat's scoreboard PC and its technique-entry PC. The real file comes with
-- the competition's data; this one holds the three tables and a short list
-- of techniques. Classes are numbered 1, 2, 3 ... in table order: the
-- technique window takes the class at list position i as class i + 1.
CREATE TABLE DONNEES (Nom TEXT, categ TEXT, poids TEXT, npds TEXT, deleguation TEXT, date TEXT, time TEXT,
                      nmouvement INTEGER, point TEXT, res TEXT, blanc INTEGER, vainqueur INTEGER, tour INTEGER,
                      TAPiS TEXT, GAUCHE INTEGER);
CREATE TABLE CLASSE (NUMCLASSE INTEGER, Classe TEXT);
CREATE TABLE MOUVEMENTS ("N°" INTEGER, mouvement TEXT, NCLASSE INTEGER);
INSERT INTO CLASSE VALUES (1, 'Te waza'), (2, 'Koshi waza'), (3, 'Ashi waza'), (4, 'Sutemi waza'),
                          (5, 'Osaekomi waza'), (6, 'Shime waza'), (7, 'Kansetsu waza');
INSERT INTO MOUVEMENTS VALUES
    (1, 'Seoi nage', 1), (2, 'Ippon seoi nage', 1), (3, 'Tai otoshi', 1), (4, 'Kata guruma', 1),
    (10, 'O goshi', 2), (11, 'Harai goshi', 2), (12, 'Tsuri komi goshi', 2), (13, 'Hane goshi', 2),
    (20, 'O soto gari', 3), (21, 'O uchi gari', 3), (22, 'Ko uchi gari', 3), (23, 'Uchi mata', 3),
    (24, 'De ashi harai', 3), (25, 'Sasae tsuri komi ashi', 3),
    (30, 'Tomoe nage', 4), (31, 'Sumi gaeshi', 4), (32, 'Tani otoshi', 4),
    (40, 'Kesa gatame', 5), (41, 'Yoko shiho gatame', 5), (42, 'Kami shiho gatame', 5), (43, 'Tate shiho gatame', 5),
    (50, 'Hadaka jime', 6), (51, 'Okuri eri jime', 6), (52, 'Juji jime', 6),
    (60, 'Ude hishigi juji gatame', 7), (61, 'Ude garami', 7), (62, 'Ude hishigi waki gatame', 7);
