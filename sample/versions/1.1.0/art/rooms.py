"""The floor plans of the rooms, under the names that the dungeon generator asks for.

    #  wall       %  with ivy     T  with a torch   B  with a banner   D  door
    .  floor      ,  with moss    =  rug
    P  pillar     F  brazier      C  chest          o  barrel

The hero starts in the upper left corner of the first.
"""

PLANS = {
    "firstscene_7x7_1": """
        %T#D#T#
        #,...o#
        #.===.#
        D.===.D
        #.===.%
        #o..,,%
        ###D#%%
    """,
    "firstscene_7x7_2": """
        ##BDB%%
        #C..,,%
        #....,#
        D..F..D
        %,....#
        %,,.oo#
        %%#D###
    """,
    "firstscene_7x12_1": """
        #T#D#T#
        #..=..#
        #P.=.P%
        #..=.,%
        #..=..#
        D..=..D
        #P.=.P#
        %,.=..#
        %,.=..#
        #F.=.F#
        #..=..#
        #%#D###
    """,
    "firstscene_8x10_1": """
        %%B#D#T#
        %,,..oo#
        #,....o#
        #.P..P.#
        #..==..#
        D..==..D
        #.P..P,#
        #....,,%
        #C..,,,%
        ####D#%%
    """,
    "firstscene_10x8_1": """
        #T#B#D#T%%
        #oo....,,%
        #.F....F,#
        #..====..#
        D..====..D
        %,.......#
        %,,....Co#
        %%###D####
    """,
    "firstscene_12x7_1": """
        %#T#B#D#B#T#
        %,,......oC#
        #,P..P..P..#
        D==========D
        #.P..P..P.,%
        #o......,,,%
        ##%###D##%%%
    """,
    "firstscene_15x9_1": """
        %%T#B#TDT#B#T##
        %,,...===...oo#
        #,P.P.===.P.Po#
        #....F===F....#
        D.....===.....D
        #....F===F....#
        #.P.P.===.P.P,%
        #C....===..,,,%
        ###%%##D####%%%
    """,
}
